/*
 * Converts SDL positions and movements with two remembered sizes, the window's in units and its
 * drawable's in pixels. RefreshFrom or SetScreen must run before a conversion for it to follow a
 * resized window.
 */
#include "platform/input/SdlPointer.h"

#include <SDL_video.h>

void SdlPointer::SetScreen(Vector2 windowUnits, Vector2 pixels)
{
    windowSize = windowUnits;
    pixelSize = pixels;
}

void SdlPointer::RefreshFrom(Uint32 windowId)
{
    SDL_Window* window = windowId != 0 ? SDL_GetWindowFromID(windowId) : nullptr;
    if (!window) return;
    int unitsWide = 0, unitsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window, &unitsWide, &unitsHigh);
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    // A window without a GL drawable (or a minimised one) reports nothing; keep the last sizes.
    if (unitsWide <= 0 || unitsHigh <= 0 || pixelsWide <= 0 || pixelsHigh <= 0) return;
    SetScreen({static_cast<float>(unitsWide), static_cast<float>(unitsHigh)},
        {static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh)});
}

Vector2 SdlPointer::PixelsPerUnit()
{
    // Keeps a zero size set through SetScreen from becoming a divisor.
    if (windowSize.x <= 0.0f || windowSize.y <= 0.0f) return Vector2::one();
    return pixelSize / windowSize;
}

Vector2 SdlPointer::FromWindow(float x, float y)
{
    const Vector2 scale = PixelsPerUnit();
    // For an 800 by 600 window with 1600 by 1200 pixels, (100, 50) becomes (200, 1200 - 100) =
    // (200, 1100).
    return {x * scale.x, pixelSize.y - y * scale.y};
}

Vector2 SdlPointer::DeltaFromWindow(float dx, float dy)
{
    const Vector2 scale = PixelsPerUnit();
    // A movement has no origin, so y only changes sign and the height is not added.
    return {dx * scale.x, -dy * scale.y};
}

Vector2 SdlPointer::FromFinger(float x, float y) { return {x * pixelSize.x, (1.0f - y) * pixelSize.y}; }

Vector2 SdlPointer::DeltaFromFinger(float dx, float dy) { return {dx * pixelSize.x, -dy * pixelSize.y}; }
