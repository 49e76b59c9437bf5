/*
 * Receives the window's SDL events and passes each press to the touch controls or to the UI's hit
 * test. The screen is read again before a pointer event is placed, so its point is measured
 * against the current safe area. The touch controls take points in screen space; the hit test
 * takes them from the safe area's corner, through ToUi. FingerDown decides who gets a finger, and
 * its moves and its lift then follow that choice.
 */
#include "platform/render/UiPointerInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/SdlFingers.h"
#include "platform/input/SdlInput.h"
#include "platform/input/SdlPointer.h"
#include "platform/input/TouchLayout.h"
#include "platform/render/UiSafeArea.h"
#include "platform/render/Window.h"

void UiPointerInput::Install(Window& window)
{
    ReadDensity();
    // The listener holds a bare pointer to this object, which must stay alive and in place for as
    // long as the window can call it.
    window.AddEventListener([this](const SDL_Event& event) { HandleEvent(event); });
}

void UiPointerInput::ReadDensity()
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    float dpi = 0.0f;
    // SDL gives a negative index on failure, which is raised below to display 0. A 320 dpi display
    // then gives 2 pixels per dp.
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    // 160 dpi is one pixel per dp; a display that reports nothing is taken at that.
    if (SDL_GetDisplayDPI(std::max(display, 0), &dpi, nullptr, nullptr) != 0 || dpi <= 0.0f) dpi = 160.0f;
    TouchLayout::SetPixelsPerDp(dpi / 160.0f);
}

// Has to run before ToUi, which subtracts the origin stored here: with the safe area starting at x
// = 40, a touch at screen x = 100 is at 60 for the UI.
void UiPointerInput::RefreshScreen(Uint32 windowId)
{
    SdlPointer::RefreshFrom(windowId);
    const Vector2 screen = SdlPointer::ScreenSize();
    const Rect safe = UiSafeArea::Inside(screen.x, screen.y);
    safeOrigin = safe.min();
    hits.SetScreenSize(safe.width, safe.height);
    TouchLayout::SetScreen({safe.min(), {safe.xMax(), safe.yMax()}});
}

void UiPointerInput::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        RefreshScreen(touch.windowID);
        const int finger = SdlFingers::Id(touch.touchId, touch.fingerId, event.type == SDL_FINGERDOWN);
        const Vector2 point = SdlPointer::FromFinger(touch.x, touch.y);
        TouchLayout::SetTouchInUse(true);
        if (event.type == SDL_FINGERDOWN) FingerDown(finger, point);
        if (event.type == SDL_FINGERMOTION) FingerMove(finger, point);
        if (event.type == SDL_FINGERUP) {
            // The finger's id is given up only after the release has been handled under it.
            FingerUp(finger, point);
            SdlFingers::Lift(touch.touchId, touch.fingerId);
        }
        break;
    }
    case SDL_WINDOWEVENT:
        // The release of a held finger or button may never arrive once focus is gone, so every
        // press is ended now.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
        if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) ReadDensity();
        break;
    default:
        break;
    }
}

void UiPointerInput::HandleMouse(const SDL_Event& event)
{
    // While the mouse looks around the cursor is hidden and held; it points at nothing.
    if (SdlInput::relativeMouse()) return;
    const bool motion = event.type == SDL_MOUSEMOTION;
    // SDL also sends mouse events made from touches. Fingers have their own path, so without this
    // test one touch would press twice. Motion and button events keep `which` in different
    // structs, hence the two cases.
    if (motion ? event.motion.which == SDL_TOUCH_MOUSEID : event.button.which == SDL_TOUCH_MOUSEID) return;
    if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
    RefreshScreen(motion ? event.motion.windowID : event.button.windowID);
    const Vector2 point = ToUi(motion
            ? SdlPointer::FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))
            : SdlPointer::FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
    if (motion)
        hits.PointerMove(point);
    else if (event.type == SDL_MOUSEBUTTONDOWN)
        hits.PointerDown(point);
    else
        hits.PointerUp(point);
}

bool UiPointerInput::UiOwns(int finger) const
{
    return std::find(uiFingers.begin(), uiFingers.end(), finger) != uiFingers.end();
}

void UiPointerInput::FingerDown(int finger, Vector2 point)
{
    if (TouchLayout::PressControl(finger, point)) return;
    // Looked up before StartLook is tried, so that a button lying within the look area still gets
    // its press.
    const bool onControl = hits.Raycast(ToUi(point)).selectable != nullptr;
    if (!onControl && TouchLayout::StartLook(finger, point)) return;
    // Recorded even when the finger hit no button or slider, so the hit test also gets the moves
    // and the release that belong to this press.
    uiFingers.push_back(finger);
    hits.PointerDown(ToUi(point), finger);
}

void UiPointerInput::FingerMove(int finger, Vector2 point)
{
    if (TouchLayout::Owns(finger)) TouchLayout::MoveFinger(finger, point);
    if (UiOwns(finger)) hits.PointerMove(ToUi(point), finger);
}

void UiPointerInput::FingerUp(int finger, Vector2 point)
{
    if (TouchLayout::Owns(finger)) TouchLayout::LiftFinger(finger);
    if (UiOwns(finger)) {
        std::erase(uiFingers, finger);
        hits.PointerUp(ToUi(point), finger);
    }
}

// Emptying the list means that a finger still down is no longer the UI's: its later moves and lift
// do not reach the hit test until it lands again.
void UiPointerInput::CancelAll()
{
    TouchLayout::ReleaseAll();
    for (int finger : uiFingers) hits.PointerCancel(finger);
    uiFingers.clear();
    // The mouse is not in uiFingers, so it is cancelled separately.
    hits.PointerCancel(UIHitTest::MousePointer);
}
