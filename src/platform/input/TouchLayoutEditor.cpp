/*
 * Turns pointer presses and moves into moving and resizing the selected control. The first pointer
 * on a control starts a drag, and a second one starts a pinch. A pinch exists only while a drag
 * does, so Resize can read both.
 */
#include "platform/input/TouchLayoutEditor.h"

#include "platform/input/TouchLayout.h"

namespace {

Vector2 CenterOfTarget(int target)
{
    const auto places = TouchLayout::Places();
    return target >= 0 && static_cast<size_t>(target) < places.size()
        ? places[static_cast<size_t>(target)].center
        : Vector2();
}

}  // namespace

void TouchLayoutEditor::Select(int target)
{
    selected = target;
    TouchLayout::SelectTarget(target);
}

void TouchLayoutEditor::Press(int pointer, Vector2 point)
{
    // A second finger while one drags pinches the control it holds.
    if (drag && !pinch && drag->pointer != pointer) {
        const float distance = Vector2::Distance(drag->at, point);
        // Closer than a pixel starts no pinch, as Resize divides by this distance.
        if (distance > 1.0f) pinch = Pinch {pointer, point, distance, TouchLayout::TargetRadiusDp(selected)};
        return;
    }
    if (drag) return;
    const int target = TouchLayout::TargetAt(point);
    if (target < 0) return;
    Select(target);
    drag = Drag {pointer, point - CenterOfTarget(target), point};
}

void TouchLayoutEditor::Move(int pointer, Vector2 point)
{
    if (pinch && pinch->pointer == pointer) {
        pinch->at = point;
        Resize();
        return;
    }
    if (!drag || drag->pointer != pointer || point == drag->at) return;
    drag->at = point;
    if (pinch) {
        Resize();
        return;
    }
    // The call stands first so that an already set flag cannot skip it.
    changed = TouchLayout::MoveTarget(selected, point - drag->grab) || changed;
}

void TouchLayoutEditor::Resize()
{
    const float distance = Vector2::Distance(drag->at, pinch->at);
    // Measured from the pinch's start, so steps do not add up errors: radius 40 at 100 pixels
    // apart becomes 60 at 150.
    changed = TouchLayout::ResizeTarget(selected, pinch->startRadius * distance / pinch->startDistance)
        || changed;
}

void TouchLayoutEditor::Release(int pointer)
{
    if (pinch && pinch->pointer == pointer) pinch.reset();
    if (drag && drag->pointer == pointer) {
        // The pinch ends with the drag; lifting only the pinching finger lets the drag go on.
        drag.reset();
        pinch.reset();
    }
}

void TouchLayoutEditor::Grow(float dp)
{
    if (selected < 0) return;
    changed = TouchLayout::ResizeTarget(selected, TouchLayout::TargetRadiusDp(selected) + dp) || changed;
}

void TouchLayoutEditor::Clear()
{
    drag.reset();
    pinch.reset();
    Select(-1);
}
