// A rectangle on screen for UI layout and hit tests. Screen space throughout the UI (and the
// input points fed into it): pixels, origin at the bottom-left corner, +x right, +y up.
#pragma once
#include "platform/core/Vector2.h"

struct Rect {
    float x = 0.0f;  // left edge
    float y = 0.0f;  // bottom edge
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges count as inside, so two panels that touch leave no gap a tap can fall through.
    constexpr bool Contains(Vector2 point) const
    {
        return point.x >= x && point.x <= xMax() && point.y >= y && point.y <= yMax();
    }

    constexpr bool operator==(const Rect&) const = default;
};
