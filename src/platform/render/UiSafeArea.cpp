/*
 * Clamps the edge insets to zero or more and subtracts them from a screen size to get the rect
 * left for the UI.
 */
#include "platform/render/UiSafeArea.h"

#include <algorithm>

void UiSafeArea::SetInsets(float leftInset, float rightInset, float topInset, float bottomInset)
{
    left = std::max(0.0f, leftInset);
    right = std::max(0.0f, rightInset);
    top = std::max(0.0f, topInset);
    bottom = std::max(0.0f, bottomInset);
}

Rect UiSafeArea::Inside(float width, float height)
{
    const float x = std::min(left, width);
    const float y = std::min(bottom, height);
    // Insets of 600 left and right on a 1000 pixel wide screen give x 600 and width 0.
    return {x, y, std::max(0.0f, width - left - right), std::max(0.0f, height - top - bottom)};
}
