// A text label: coin counts, timers, health read-outs and button captions.
#pragma once
#include "platform/core/Ref.h"
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
public:
    Text() { color = Color(0.196f, 0.196f, 0.196f); }

    std::string text;
    int fontSize = 14;  // reference pixels, scaled with the canvas
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;

    void SetText(const std::string& value) { text = value; }
    // Every label that shows the same value (the HUD's and each panel's copy) at once.
    static void SetAll(const std::vector<Ref<Text>>& labels, const std::string& value)
    {
        for (const Ref<Text>& label : labels)
            if (label) label->SetText(value);
    }
};
