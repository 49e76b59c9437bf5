// Turns the mouse and the fingers into presses on the UI and the touch controls. The mouse is
// one pointer; each finger is its own. A finger that lands on a touch control (stick or button)
// works that control; otherwise one on a UI button or slider works it; otherwise one in the
// look area turns the view; anything else goes to the UI, whose panels take it and do nothing.
#pragma once
#include <SDL_events.h>

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/ui/UIHitTest.h"

class Window;

class UiPointerInput {
public:
    // Listens to the window's events from now on and reads the display's density for the
    // touch controls' size.
    void Install(Window& window);
    void HandleEvent(const SDL_Event& event);

    UIHitTest& hitTest() { return hits; }

private:
    // The screen as the UI sees it now: the safe area's size for the hit test, and where the
    // safe area sits for the touch controls.
    void RefreshScreen(Uint32 windowId);
    Vector2 ToUi(Vector2 screenPoint) const { return screenPoint - safeOrigin; }
    void HandleMouse(const SDL_Event& event);
    void FingerDown(int finger, Vector2 point);
    void FingerMove(int finger, Vector2 point);
    void FingerUp(int finger, Vector2 point);
    void CancelAll();
    bool UiOwns(int finger) const;
    static void ReadDensity();

    UIHitTest hits;
    Vector2 safeOrigin;
    std::vector<int> uiFingers;  // fingers pressing the UI, not the touch controls
};
