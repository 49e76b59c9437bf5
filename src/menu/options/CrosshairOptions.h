// The player's crosshair options on the HUD's crosshair: its size, and a colour that stands out
// against the player's own eyes and the scenery (the HUD's own colour until one is chosen).
#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

class Image;
class RectTransform;

class CrosshairOptions final : public Component {
public:
    void Start() override;
    void Update() override;

private:
    struct Part {
        RectTransform* rect = nullptr;
        Vector2 sceneSize;
        Image* image = nullptr;
        Color sceneColor;
    };

    void Apply(float size, const std::string& color);

    std::vector<Part> parts;  // the crosshair and its bars
    float appliedSize = -1.0f;
    std::string appliedColor = "-";
};
