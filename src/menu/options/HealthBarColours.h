// The colour-blind-safe health colours on a health bar: while the option is on, the bar's fill
// runs along a blue-to-orange scale with the health left (blue when full, orange when nearly
// gone), colours that players with red-green colour blindness tell apart; while it is off the bar
// keeps the colour the scene gave it.
#pragma once
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

class Slider;

class HealthBarColours final : public Component {
public:
    // From no health to full health, evenly spaced along the bar's value.
    std::vector<Color> Scale {
        {0.93f, 0.49f, 0.13f, 1.0f}, {0.95f, 0.85f, 0.55f, 1.0f}, {0.20f, 0.50f, 0.92f, 1.0f}};

    void Start() override;
    void Update() override;

    // The colour at this fraction of full health.
    Color ColorAt(float health) const;

private:
    Slider* slider = nullptr;
    Color sceneFill;
};
