// Finds what a mouse or finger is over on screen and turns pointer events into clicks and slider
// drags. The window layer feeds it mouse and touch events; tests and the bot can too.
// Points are screen pixels with the origin at the bottom-left, as everywhere in the UI.
#pragma once
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

struct UIHit {
    GameObject* object = nullptr;      // the topmost element that catches the pointer
    Selectable* selectable = nullptr;  // the control that takes the event there, if any
};

class UIHitTest {
public:
    static constexpr int MousePointer = -1;  // touches use their finger ids, 0 and up

    UIHitTest(float screenWidth = 1920.0f, float screenHeight = 1080.0f)
        : width(screenWidth), height(screenHeight)
    {
    }
    void SetScreenSize(float screenWidth, float screenHeight);

    // The topmost element under the point among active objects that catch pointers: enabled images
    // and texts with raycastTarget, and interactable buttons and sliders. Canvases with a higher
    // sortingOrder are on top; within one, children are over their parent and later siblings over
    // earlier ones. Its control is the nearest enabled button or slider at or above it; a
    // non-interactable one there takes the event and does nothing, as does a plain panel.
    UIHit Raycast(Vector2 point) const;

    // A click fires on release only when press and release both land on the same button. A press
    // on a slider moves its value to the pointer, and the value follows the pointer until release.
    void PointerDown(Vector2 point, int pointerId = MousePointer);
    void PointerMove(Vector2 point, int pointerId = MousePointer);
    void PointerUp(Vector2 point, int pointerId = MousePointer);
    // A gesture the system took away: no click.
    void PointerCancel(int pointerId);

private:
    struct Pointer {
        int id = MousePointer;
        Ref<Selectable> hovered;
        Ref<Button> pressed;
        Ref<Slider> dragged;
    };

    void Visit(
        GameObject& object, const Rect& parentRect, float scale, Vector2 point, GameObject*& top) const;
    Pointer& PointerFor(int pointerId);
    void DragTo(Slider& slider, Vector2 point) const;
    void Forget(int pointerId);
    void RefreshFlags();

    float width;
    float height;
    std::vector<Pointer> pointers;
    std::vector<Ref<Selectable>> flagged;  // controls whose pressed/hover flags are set
};
