// Draws the on-screen touch controls over the HUD: each button a see-through circle with its
// label, brighter while a finger holds it; the move stick a ring with a knob under the thumb.
#pragma once

class UiPainter;

class UiTouchOverlay {
public:
    static void Draw(UiPainter& painter);
};
