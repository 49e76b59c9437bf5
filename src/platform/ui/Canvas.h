// The root of a UI: a panel layout authored at a reference resolution (1920x1080) and scaled
// to the real screen. A canvas covers the whole screen; its sorting order puts whole UIs in front
// of one another (the pause menu over the HUD).
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Rect.h"

#include <vector>

class Canvas final : public Component {
public:
    Vector2 referenceResolution {1920.0f, 1080.0f};
    // 0 scales with the screen's width, 1 with its height, between blends the two.
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;  // higher draws on top

    // Screen pixels per reference pixel. The blend is logarithmic, so a screen twice as wide
    // and half as high as the reference scales by 1 at a match of 0.5.
    float ScaleFactor(float screenWidth, float screenHeight) const;
    Rect RootRect(float screenWidth, float screenHeight) const
    {
        return {0.0f, 0.0f, screenWidth, screenHeight};
    }

    ~Canvas() override;
    void OnEnable() override;
    void OnDisable() override;

    // The canvases that draw on their own, back to front by sorting order (a canvas inside
    // another draws with it; equal orders keep the order the objects were made in). Drawing and
    // tapping both walk this list, so what shows on top is what a tap reaches. It is read from
    // the canvases that are switched on, not from every object of the mission.
    static std::vector<const Canvas*> RootCanvases();
};
