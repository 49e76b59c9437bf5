// Where an SDL mouse or finger event points, in the UI's screen pixels (origin at the bottom-left,
// +y up). SDL measures the mouse in window units from the top-left and fingers as 0..1 of the
// window; on a high-density display window units and pixels differ, so both are scaled here.
#pragma once
#include <SDL_stdinc.h>

#include "platform/core/Vector2.h"

class SdlPointer {
public:
    // The window's size in SDL's units and in drawable pixels. Read from the event's window when
    // SDL knows it; tests and a window-less run set it here.
    static void SetScreen(Vector2 windowUnits, Vector2 pixels);
    // Takes the sizes of the window with this id, if there is one.
    static void RefreshFrom(Uint32 windowId);
    static Vector2 ScreenSize() { return pixelSize; }

    static Vector2 FromWindow(float x, float y);
    static Vector2 DeltaFromWindow(float dx, float dy);
    static Vector2 FromFinger(float x, float y);
    static Vector2 DeltaFromFinger(float dx, float dy);

private:
    static Vector2 PixelsPerUnit();

    static inline Vector2 windowSize {1920.0f, 1080.0f};
    static inline Vector2 pixelSize {1920.0f, 1080.0f};
};
