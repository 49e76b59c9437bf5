/*
 * While this object is enabled, Update feeds fingers and the mouse to the layout editor, which is
 * told of presses, moves and releases by pointer id. Buttons and the wheel resize through Grow,
 * which needs a selected control. Done saves only when the editor reports a change, then hands
 * back to the menu, which switches this object off; OnDisable ends the editing state.
 */
#include "menu/options/TouchEditMode.h"

#include "menu/options/OptionsMenu.h"
#include "menu/options/PlayerDataFile.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/Input.h"
#include "platform/input/TouchLayout.h"
#include "platform/input/TouchLayoutReader.h"
#include "platform/input/TouchLayoutWriter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHitTest.h"

namespace fs = std::filesystem;

namespace {
const TypeRegistration<TouchEditMode> registration("TouchEditMode", [](TypeBuilder<TouchEditMode>& t) {
    t.Field("Menu", &TouchEditMode::Menu);
    t.Field("Toolbar", &TouchEditMode::Toolbar);
    t.Field("Message", &TouchEditMode::Message);
    t.Method("Smaller", &TouchEditMode::Smaller);
    t.Method("Bigger", &TouchEditMode::Bigger);
    t.Method("ResetLayout", &TouchEditMode::ResetLayout);
    t.Method("Done", &TouchEditMode::Done);
});

// A player's file that is there but cannot be read is the player's own; it is kept aside.
bool Unreadable(const fs::path& file)
{
    std::error_code missing;
    // No file at all is the usual case before a first save, and is not an unreadable one.
    if (!fs::exists(file, missing)) return false;
    std::string error;
    return !TouchLayoutReader::Load(file, error);
}
}  // namespace

fs::path TouchEditMode::PlayerFile() { return PlayerDataFile::Path("touch_layout.json"); }

void TouchEditMode::OnEnable()
{
    TouchLayout::SetEditing(true);
    // Starts with no pointer held from an earlier visit and nothing counted as changed, so an
    // immediate Done writes no file.
    hands.Clear();
    hands.MarkSaved();
    Say("Drag a control to move it. Pinch, the wheel or Smaller and Bigger resize the one you touched last.");
}

void TouchEditMode::OnDisable()
{
    hands.Clear();
    TouchLayout::SetEditing(false);
}

bool TouchEditMode::OnToolbar(Vector2 point) const
{
    if (!Toolbar) return false;
    const TouchArea screen = TouchLayout::Screen();
    const Vector2 size = screen.size();
    Rect rect = Toolbar->ScreenRect(size.x, size.y);
    // ScreenRect is measured within the touch area's size, while pointers are compared in the
    // area's own coordinates, so its corner is added: a bar at x 100 in an area starting at 40
    // lies at 140.
    rect.x += screen.min.x;
    rect.y += screen.min.y;
    return rect.Contains(point);
}

void TouchEditMode::Update()
{
    FollowPointers();
    const float wheel = Input::mouseScrollDelta();
    // Half a button step for each unit of wheel: a scroll of 2 grows the control by one StepDp,
    // and a negative scroll shrinks it.
    if (wheel != 0.0f) Grow(wheel * TouchLayoutEditor::StepDp * 0.5f);
}

void TouchEditMode::FollowPointers()
{
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
        case TouchPhase::Began:
            // Only the press is tested against the toolbar, so a drag begun on the layout goes on
            // when it crosses the bar.
            if (!OnToolbar(touch.position)) hands.Press(touch.fingerId, touch.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            hands.Move(touch.fingerId, touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            hands.Release(touch.fingerId);
            break;
        }
    }
    const Vector2 mouse = Input::mousePosition();
    // Press, move and release are checked in this order, so a click that goes down and up within
    // one frame still reaches the editor whole.
    if (Input::GetMouseButtonDown(0) && !OnToolbar(mouse)) hands.Press(UIHitTest::MousePointer, mouse);
    if (Input::GetMouseButton(0)) hands.Move(UIHitTest::MousePointer, mouse);
    if (Input::GetMouseButtonUp(0)) hands.Release(UIHitTest::MousePointer);
}

void TouchEditMode::Grow(float dp)
{
    if (Menu) Menu->PlayClick();
    if (hands.Selected() < 0) {
        Say("Touch a control first, then make it smaller or bigger.");
        return;
    }
    hands.Grow(dp);
}

bool TouchEditMode::SaveLayout()
{
    const fs::path file = PlayerFile();
    // Must come before Write, whose rename would replace the player's unreadable file.
    if (Unreadable(file)) PlayerDataFile::MoveAside(file);
    std::string error;
    if (!PlayerDataFile::Write(file, TouchLayoutWriter::ToText(TouchLayout::Layout()), error)) {
        Debug::LogError("Touch layout: " + error);
        Say("The layout holds for this run only: " + error + ". Done again leaves without saving.");
        // The layout stays in use; a second "Done" is the player's choice to go on without the file.
        hands.MarkSaved();
        return false;
    }
    hands.MarkSaved();
    return true;
}

void TouchEditMode::ResetLayout()
{
    if (Menu) Menu->PlayClick();
    TouchLayout::ResetToShipped();
    hands.Clear();
    // The shipped layout needs no file of the player's, so Done must not see the reset as a change
    // and write one.
    hands.MarkSaved();
    const fs::path file = PlayerFile();
    std::string error;
    if (Unreadable(file))
        PlayerDataFile::MoveAside(file);
    else if (!PlayerDataFile::Remove(file, error))
        Debug::LogError("Touch layout: " + error);
    Say("The shipped layout is back.");
}

void TouchEditMode::Done()
{
    if (Menu) Menu->PlayClick();
    // A failed save keeps the editor open with its message showing. SaveLayout has marked the
    // layout saved by then, so a second Done finds no change and leaves.
    if (hands.Changed() && !SaveLayout()) return;
    if (Menu)
        Menu->EndTouchEdit();
    else
        gameObject()->SetActive(false);
}

void TouchEditMode::Say(const std::string& text)
{
    if (Message) Message->SetText(text);
}
