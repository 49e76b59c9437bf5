// A finger on the screen as the game reads it in a frame (screen pixels, origin bottom-left).
#pragma once
#include "platform/core/Vector2.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};
