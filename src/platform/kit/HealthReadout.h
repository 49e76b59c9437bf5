// A number on the player's HUD that shows health (the kit draws it twice, the text and its
// shadow). The player sets the number; the label keeps the colour it was given in the scene as
// its normal colour, so a recoloured label can go back to it.
#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

class HealthReadout final : public Component {
public:
    float healthGui = 0.0f;            // the number shown
    Color textColor = Color::white();  // the normal colour; the label's own when it has one
    Ref<Text> label;                   // the text on this object when unset

    void Awake() override;
    // Shows a whole number; the caller rounds.
    void SetValue(float value);
};
