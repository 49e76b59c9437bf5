/*
 * Turns anchors, pivot, offset and size into a screen rectangle. ScreenRect finds the nearest
 * laid-out ancestor, gets its rectangle by recursion and hands it to ComputeRect with the canvas
 * scale. Nothing is cached, so each call works the whole chain out again.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Canvas.h"

namespace {
const TypeRegistration<RectTransform> registration("RectTransform", [](TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin);
    t.Field("anchorMax", &RectTransform::anchorMax);
    t.Field("pivot", &RectTransform::pivot);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition);
    t.Field("sizeDelta", &RectTransform::sizeDelta);
});

// The nearest RectTransform above this object, skipping plain objects in between; null at a
// Canvas, whose rect is the screen.
const RectTransform* LayoutParent(const GameObject& object)
{
    for (const Transform* t = object.transform()->parent(); t; t = t->parent()) {
        // The canvas test comes first, so an object with both a Canvas and a RectTransform ends
        // the climb and its anchors are ignored.
        if (t->gameObject()->GetComponent<Canvas>()) return nullptr;
        if (const auto* rect = t->gameObject()->GetComponent<RectTransform>()) return rect;
    }
    return nullptr;
}
}  // namespace

Rect RectTransform::ComputeRect(const Rect& parentRect, float scale) const
{
    const Vector2 parentMin = parentRect.min();
    const Vector2 parentSize = parentRect.size();
    const Vector2 cornerMin = parentMin + parentSize * anchorMin;
    const Vector2 cornerMax = parentMin + parentSize * anchorMax;
    // With a parent 200 wide at x 0, anchors at 0.25 and 0.75, sizeDelta.x 20 and scale 2, the
    // span is 100 and the width 140. A negative sizeDelta insets the element.
    const Vector2 size = cornerMax - cornerMin + sizeDelta * scale;
    // With split anchors the reference point moves across their span with the pivot.
    const Vector2 reference {Mathf::LerpUnclamped(cornerMin.x, cornerMax.x, pivot.x),
        Mathf::LerpUnclamped(cornerMin.y, cornerMax.y, pivot.y)};
    const Vector2 pivotAt = reference + anchoredPosition * scale;
    // Steps back from the pivot to the bottom-left corner: in that example, with pivot 0.5 and no
    // offset, 100 - 70 gives x 30.
    const Vector2 origin = pivotAt - size * pivot;
    return {origin.x, origin.y, size.x, size.y};
}

Rect RectTransform::ScreenRect(float screenWidth, float screenHeight) const
{
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor(screenWidth, screenHeight) : 1.0f;
    const Rect screen {0.0f, 0.0f, screenWidth, screenHeight};
    if (gameObject()->GetComponent<Canvas>()) return screen;
    const RectTransform* parent = LayoutParent(*gameObject());
    const Rect parentRect = parent ? parent->ScreenRect(screenWidth, screenHeight) : screen;
    return ComputeRect(parentRect, scale);
}
