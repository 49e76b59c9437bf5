#include "platform/render/UiTouchOverlay.h"

#include <cmath>

#include "platform/input/TouchLayout.h"
#include "platform/render/UiPainter.h"
#include "platform/render/UiSprite.h"

namespace {

// See-through, so the world stays visible under the thumbs.
constexpr Color restColor {1.0f, 1.0f, 1.0f, 0.22f};
constexpr Color heldColor {1.0f, 1.0f, 1.0f, 0.45f};
constexpr Color knobColor {1.0f, 1.0f, 1.0f, 0.55f};
constexpr Color labelColor {1.0f, 1.0f, 1.0f, 0.9f};

Rect Square(Vector2 center, float radius)
{
    return {center.x - radius, center.y - radius, radius * 2, radius * 2};
}

}  // namespace

void UiTouchOverlay::Draw(UiPainter& painter)
{
    const int labelSize = std::max(1, static_cast<int>(std::lround(TouchLayout::LabelSize())));
    for (const TouchLayout::Place& place : TouchLayout::Places()) {
        const Color face = place.held ? heldColor : restColor;
        painter.DrawSprite(Square(place.center, place.radius), face, UiSprite::Circle(), 1.0f);
        if (place.isStick) {
            painter.DrawSprite(Square(place.knob, place.radius * 0.45f), knobColor, UiSprite::Circle(), 1.0f);
            continue;
        }
        // A label is one word on one line; a long one may reach past its circle, never break.
        if (!place.label.empty())
            painter.DrawRuns({{place.label, labelColor, true, labelSize}}, Square(place.center, place.radius),
                TextAnchor::MiddleCenter, false);
    }
}
