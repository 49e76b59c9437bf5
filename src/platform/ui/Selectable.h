// What the player can press or drag on screen (buttons, sliders): whether it takes input now,
// and the pressed/hover state the renderer shows.
#pragma once
#include "platform/core/Component.h"

class Selectable : public Component {
public:
    bool interactable = true;

    // Set by UIHitTest as pointers move and press; read by the renderer.
    bool isPressed = false;
    bool isHovered = false;

    // Takes input: interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

protected:
    Selectable() = default;
    Selectable(const Selectable& other) : Component(other), interactable(other.interactable) { }
};
