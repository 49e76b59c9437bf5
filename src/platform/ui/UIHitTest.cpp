/*
 * Finds what lies under a screen point and turns pointer events into clicks, drags and hover
 * flags. Raycast walks the root canvases back to front to find the topmost element, then climbs
 * from it to the control it belongs to. Each pointer id has its own record of what it hovers,
 * pressed or drags, and the event methods update that record and then rebuild the controls' flags
 * from all records. SetScreenSize supplies the size used for both layout and dragging.
 */
#include "platform/ui/UIHitTest.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

// A control that takes input catches the pointer even with no graphic of its own.
bool CatchesPointer(const GameObject& object)
{
    for (const Graphic* graphic : object.GetComponents<Graphic>())
        if (graphic->enabled() && graphic->raycastTarget) return true;
    for (const Selectable* control : object.GetComponents<Selectable>())
        if (control->IsInteractable()) return true;
    return false;
}

// Climbing lets a tap on a button's caption find the button. A switched-off control is passed
// over, but an enabled one that takes no input ends the climb with null, so the tap does not reach
// a control further up.
Selectable* ControlAt(const GameObject& object)
{
    for (const Transform* t = object.transform(); t; t = t->parent())
        for (Selectable* control : t->gameObject()->GetComponents<Selectable>())
            if (control->enabled()) return control->IsInteractable() ? control : nullptr;
    return nullptr;
}

}  // namespace

void UIHitTest::SetScreenSize(float screenWidth, float screenHeight)
{
    width = screenWidth;
    height = screenHeight;
}

UIHit UIHitTest::Raycast(Vector2 point) const
{
    // Shared by all the canvases, so a hit in a later one, drawn on top, replaces an earlier hit.
    GameObject* top = nullptr;
    const Rect screen {0.0f, 0.0f, width, height};
    for (const Canvas* canvas : Canvas::RootCanvases())
        Visit(*canvas->gameObject(), screen, 1.0f, point, top);
    if (!top) return {};
    return {top, ControlAt(*top)};
}

// Walks a canvas in drawing order, so the last element hit is the one on top.
void UIHitTest::Visit(
    GameObject& object, const Rect& parentRect, float scale, Vector2 point, GameObject*& top) const
{
    // Returning here leaves out the whole subtree.
    if (!object.activeInHierarchy()) return;
    Rect rect = parentRect;
    bool placed = false;
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        rect = canvas->RootRect(width, height);
        scale = canvas->ScaleFactor(width, height);
        placed = true;
    } else if (const RectTransform* layout = object.GetComponent<RectTransform>()) {
        rect = layout->ComputeRect(parentRect, scale);
        placed = true;
    }
    // An object with neither component cannot be hit itself; it passes its parent's rect on to its
    // children.
    if (placed && rect.Contains(point) && CatchesPointer(object)) top = &object;
    // Children are visited even when the point misses this object, since they may reach outside
    // its rect.
    for (const Transform* child : object.transform()->Children())
        Visit(*child->gameObject(), rect, scale, point, top);
}

UIHitTest::Pointer& UIHitTest::PointerFor(int pointerId)
{
    // The reference points into the vector, so adding or forgetting a pointer can invalidate it.
    for (Pointer& pointer : pointers)
        if (pointer.id == pointerId) return pointer;
    Pointer& added = pointers.emplace_back();
    added.id = pointerId;
    return added;
}

void UIHitTest::Forget(int pointerId)
{
    std::erase_if(pointers, [&](const Pointer& pointer) { return pointer.id == pointerId; });
}

void UIHitTest::PointerDown(Vector2 point, int pointerId)
{
    const UIHit hit = Raycast(point);
    Pointer& pointer = PointerFor(pointerId);
    pointer.hovered = hit.selectable;
    // The casts give null for the other kind of control and for no hit, so at most one of pressed
    // and dragged is set.
    pointer.pressed = dynamic_cast<Button*>(hit.selectable);
    pointer.dragged = dynamic_cast<Slider*>(hit.selectable);
    if (Slider* slider = pointer.dragged.get()) DragTo(*slider, point);
    RefreshFlags();
}

void UIHitTest::PointerMove(Vector2 point, int pointerId)
{
    Pointer& pointer = PointerFor(pointerId);
    pointer.hovered = Raycast(point).selectable;
    // The slider taken at the press keeps following the pointer after it has left the slider's
    // rect.
    if (Slider* slider = pointer.dragged.get()) DragTo(*slider, point);
    RefreshFlags();
}

void UIHitTest::PointerUp(Vector2 point, int pointerId)
{
    const UIHit hit = Raycast(point);
    Pointer& pointer = PointerFor(pointerId);
    // A click needs the release to land on the button that was pressed; sliding off first cancels
    // it.
    Button* clicked
        = pointer.pressed && pointer.pressed.get() == hit.selectable ? pointer.pressed.get() : nullptr;
    pointer.pressed = nullptr;
    pointer.dragged = nullptr;
    pointer.hovered = hit.selectable;
    // A lifted finger hovers nothing; the mouse stays where it is.
    if (pointerId != MousePointer) Forget(pointerId);
    RefreshFlags();
    // Runs last, with the pointer record and flags already settled, because a click can run code
    // that changes the UI.
    if (clicked) clicked->Click();
}

void UIHitTest::PointerCancel(int pointerId)
{
    Forget(pointerId);
    RefreshFlags();
}

void UIHitTest::DragTo(Slider& slider, Vector2 point) const
{
    if (!slider.IsInteractable()) return;
    const RectTransform* layout = slider.GetComponent<RectTransform>();
    if (!layout) return;
    const Rect rect = layout->ScreenRect(width, height);
    if (rect.width <= 0.0f) return;
    // With a rect from x 100 and 200 wide, a point at x 150 gives 0.25; points beyond either end
    // give 0 or 1.
    slider.SetNormalizedValue(Mathf::Clamp01((point.x - rect.x) / rect.width));
}

void UIHitTest::RefreshFlags()
{
    // Clears everything first and rebuilds from all pointers, so one finger leaving a control does
    // not wipe the state another still gives it.
    for (const Ref<Selectable>& control : flagged)
        if (Selectable* alive = control.get()) alive->isPressed = alive->isHovered = false;
    flagged.clear();
    for (const Pointer& pointer : pointers) {
        if (Selectable* hovered = pointer.hovered.get()) {
            hovered->isHovered = true;
            flagged.push_back(hovered);
        }
        // A held button looks pressed only while the pointer is still on it.
        Button* pressed = pointer.pressed.get();
        // Needs no entry in flagged of its own: as the hovered control it was added just above.
        if (pressed && pressed == pointer.hovered.get()) pressed->isPressed = true;
        if (Slider* dragged = pointer.dragged.get()) {
            dragged->isPressed = true;
            flagged.push_back(dragged);
        }
    }
}
