// The player's interface scale on one canvas: a canvas authored at its reference resolution
// draws this much larger or smaller, so HUD figures and panel text stay readable on a phone held
// at arm's length and on a large 4K monitor alike. Each canvas holds the scale within its own
// range, so a panel board never grows past the screen.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"

class Canvas;

class InterfaceScale final : public Component {
public:
    float minScale = 0.75f;
    float maxScale = 1.5f;

    void Start() override;
    void Update() override;

    // The scale this canvas draws at now.
    float Applied() const { return applied; }

private:
    Canvas* canvas = nullptr;
    Vector2 sceneResolution;
    float applied = 1.0f;
};
