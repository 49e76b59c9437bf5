// The on-screen touch controls as the layout file describes them (assets/input/touch_layout.json).
// Places are in dp, density-independent pixels (160 to the inch), from an anchor given as a
// fraction of the screen's safe area, so the controls keep their physical size on every phone.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"

// A part of the screen in pixels (origin at the bottom-left); edges count as inside.
struct TouchArea {
    Vector2 min;
    Vector2 max;

    Vector2 size() const { return max - min; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const TouchArea&) const = default;
};

struct TouchPlacement {
    Vector2 anchor;        // 0..1 across and up the safe area
    Vector2 offset;        // dp from the anchor to the centre
    float radius = 32.0f;  // dp
};

// The move stick: its axes follow the finger's offset from the stick's centre.
struct TouchStickSpec {
    std::string axisX = "Joystick Move X";
    std::string axisY = "Joystick Move Y";
    TouchPlacement place;
    float deadZone = 0.15f;  // of the radius
};

// The look area: a finger dragged across it turns the view by its movement.
struct TouchLookSpec {
    std::string axisX = "Mouse X";
    std::string axisY = "Mouse Y";
    Vector2 areaMin {0.5f, 0.0f};  // fractions of the safe area
    Vector2 areaMax {1.0f, 1.0f};
    float scale = 0.1f;  // axis value per dp moved in a frame
};

struct TouchButtonSpec {
    std::string control;  // the TouchControls button it holds
    std::string label;
    TouchPlacement place;
};

struct TouchLayoutData {
    std::optional<TouchStickSpec> stick;
    std::optional<TouchLookSpec> look;
    std::vector<TouchButtonSpec> buttons;
    float labelSize = 14.0f;  // dp
};
