/*
 * Maps sprite names to constant looks that live as long as the program, so callers may keep the
 * returned pointers and references.
 */
#include "platform/render/UiSprite.h"

namespace {

constexpr UiSprite plain {};
constexpr UiSprite panel {true, 18.0f, 6.0f, 0.0f};
constexpr UiSprite button {true, 14.0f, 3.0f, 0.12f};
constexpr UiSprite circle {true, -1.0f, 0.0f, 0.0f};

}  // namespace

const UiSprite* UiSprite::Find(std::string_view name)
{
    if (name.empty()) return &plain;
    // Names match exactly, case included: "Panel" gives null.
    if (name == "panel") return &panel;
    if (name == "button") return &button;
    if (name == "circle") return &circle;
    return nullptr;
}

const UiSprite& UiSprite::Plain() { return plain; }
const UiSprite& UiSprite::Circle() { return circle; }
