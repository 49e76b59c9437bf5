// The touch layout's edit mode, opened from the options' touch page: the on-screen controls show
// over the scene, a finger or the mouse drags one, a second finger or the wheel resizes it, and a
// small bar offers "Smaller", "Bigger", "Reset" and "Done". "Done" keeps the layout in the data
// folder's touch_layout.json, which the game reads over the shipped one from then on.
#pragma once
#include <filesystem>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/input/TouchLayoutEditor.h"

class OptionsMenu;
class RectTransform;
class Text;

class TouchEditMode final : public Component {
public:
    Ref<OptionsMenu> Menu;
    Ref<RectTransform> Toolbar;  // presses there are for its buttons, not the layout
    Ref<Text> Message;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Button entry points.
    void Smaller() { Grow(-TouchLayoutEditor::StepDp); }
    void Bigger() { Grow(TouchLayoutEditor::StepDp); }
    // Back to the shipped layout, here and in the data folder (the touch page's "Reset" too).
    void ResetLayout();
    // Keeps the layout and goes back to the options panel.
    void Done();

    TouchLayoutEditor& editor() { return hands; }
    // Writes the edited layout to the player's file; false, with the reason shown, when it cannot.
    bool SaveLayout();

    static std::filesystem::path PlayerFile();

private:
    void Grow(float dp);
    bool OnToolbar(Vector2 point) const;
    void FollowPointers();
    void Say(const std::string& text);

    TouchLayoutEditor hands;
};
