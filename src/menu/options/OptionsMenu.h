// The options panel over either scene's settings: its pages (display, controls, interface,
// touch), the touch layout's edit mode, and the back key. While the panel is open it answers the
// back key itself, at the input step, so the settings panel beneath it never also sees the press
// (the menu would ask to quit, the mission would pause).
#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class AudioSource;
class ControlsPage;
class Image;
class InputSource;
class TouchEditMode;

class OptionsMenu final : public Component {
public:
    Ref<GameObject> Panel;               // the board with its tabs; off until "Options" is pressed
    std::vector<Ref<GameObject>> Pages;  // shown one at a time, in the order of the tabs
    std::vector<Ref<Image>> Tabs;        // the tab buttons, the current one lit
    Color TabColor {0.43f, 0.27f, 0.14f, 1.0f};
    Color CurrentTabColor {0.82f, 0.60f, 0.23f, 1.0f};
    Ref<ControlsPage> Controls;    // its key prompt takes presses first
    Ref<TouchEditMode> TouchEdit;  // the touch layout's edit mode, off until asked for
    Ref<AudioSource> SoundSource;
    std::string ClickSound = "ButtonClick";

    void OnDestroy() override;

    // Button entry points.
    void Open();
    void Close();
    void ShowPage(int page);
    // The touch page's "Edit layout": the panel steps aside for the layout itself.
    void EditTouchLayout();
    // The edit mode is done: the panel comes back on the touch page.
    void EndTouchEdit();

    bool IsOpen() const;
    int CurrentPage() const { return page; }
    // The click every options button makes, at the effects volume.
    void PlayClick();

private:
    bool TakePress(const InputSource& press);
    void ShowCurrentPage();

    int page = 0;
    bool capturing = false;
};
