// A coloured panel, button face or bar: a procedural sprite tinted by its colour, optionally
// filled only in part (the health bar empties as the player is hurt).
#pragma once
#include <string>

#include "platform/ui/Graphic.h"

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image final : public Graphic {
public:
    // The name of a sprite the renderer draws from code ("panel", "button", "circle"); "" is a
    // plain rectangle of the colour.
    std::string sprite;
    float fillAmount = 1.0f;  // 0..1 of the image shown, from its left (or bottom, or start angle)
    FillMethod fillMethod = FillMethod::Horizontal;
};
