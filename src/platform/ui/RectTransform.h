// Where a UI element sits inside its parent: anchors as fractions of the parent's rect, a pivot,
// and an offset and size in reference pixels that the canvas scales to the screen.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Rect.h"

class RectTransform final : public Component {
public:
    // Anchors pin the element's corners to points of the parent's rect (0..1 across, 0..1 up);
    // apart, they stretch it with the parent.
    Vector2 anchorMin {0.5f, 0.5f};
    Vector2 anchorMax {0.5f, 0.5f};
    // The element's own point (0..1 of its rect) that anchoredPosition places.
    Vector2 pivot {0.5f, 0.5f};
    // The pivot's offset from the anchors' reference point, in reference pixels.
    Vector2 anchoredPosition;
    // Size beyond the anchors' span, in reference pixels (the whole size when the anchors meet).
    Vector2 sizeDelta {100.0f, 100.0f};

    // This element's rect inside parentRect; `scale` turns reference pixels into screen pixels.
    Rect ComputeRect(const Rect& parentRect, float scale = 1.0f) const;

    // The element's rect on a screen of this size, laid out through every RectTransform above it
    // up to its Canvas (which covers the screen). With no Canvas above, the screen is the parent
    // and reference pixels are screen pixels.
    Rect ScreenRect(float screenWidth, float screenHeight) const;
};
