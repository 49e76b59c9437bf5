// The part of the screen the UI may use: all of it on desktops; on phones, what the notch, the
// rounded corners and the system bars leave. Every canvas and the touch controls are laid out
// inside it, for drawing and for hit tests alike.
#pragma once
#include "platform/ui/Rect.h"

class UiSafeArea {
public:
    // Pixels kept clear at each edge. SDL 2 reports no notch insets itself; the Android port
    // sets them from the activity's window insets. Zero on desktops.
    static void SetInsets(float left, float right, float top, float bottom);
    static void ClearInsets() { SetInsets(0.0f, 0.0f, 0.0f, 0.0f); }

    // The usable rect of a width x height screen (origin at the bottom-left). Insets larger than
    // the screen leave an empty rect, never a negative one.
    static Rect Inside(float width, float height);

private:
    static inline float left = 0.0f;
    static inline float right = 0.0f;
    static inline float top = 0.0f;
    static inline float bottom = 0.0f;
};
