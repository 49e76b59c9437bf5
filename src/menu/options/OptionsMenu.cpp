/*
 * Opening the panel arms a key capture that hands presses to TakePress until Close or OnDestroy
 * disarms it. It stays armed while the touch layout is edited, which is how Escape reaches the
 * editor with the panel hidden. Opening, changing page and returning from the editor all end in
 * ShowCurrentPage, which brings pages and tabs into line with the one page number kept here.
 */
#include "menu/options/OptionsMenu.h"

#include "menu/options/ControlsPage.h"
#include "menu/options/TouchEditMode.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeInfo.h"
#include "platform/input/KeyCapture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"

namespace {
const TypeRegistration<OptionsMenu> registration("OptionsMenu", [](TypeBuilder<OptionsMenu>& t) {
    t.Field("Panel", &OptionsMenu::Panel);
    t.Field("Pages", &OptionsMenu::Pages);
    t.Field("Tabs", &OptionsMenu::Tabs);
    t.Field("TabColor", &OptionsMenu::TabColor);
    t.Field("CurrentTabColor", &OptionsMenu::CurrentTabColor);
    t.Field("Controls", &OptionsMenu::Controls);
    t.Field("TouchEdit", &OptionsMenu::TouchEdit);
    t.Field("SoundSource", &OptionsMenu::SoundSource);
    t.Field("ClickSound", &OptionsMenu::ClickSound);
    t.Method("Open", &OptionsMenu::Open);
    t.Method("Close", &OptionsMenu::Close);
    t.Method("ShowPage", &OptionsMenu::ShowPage);
    t.Method("EditTouchLayout", &OptionsMenu::EditTouchLayout);
    t.Method("EndTouchEdit", &OptionsMenu::EndTouchEdit);
});

bool On(const Ref<GameObject>& object) { return object && object->activeSelf(); }
}  // namespace

void OptionsMenu::OnDestroy()
{
    // Only a menu that armed the capture disarms it, so destroying one that was never opened
    // leaves the capture alone.
    if (capturing) KeyCapture::Disarm();
    capturing = false;
}

// The panel is off during the layout's editing, so the editor being on counts as open too.
bool OptionsMenu::IsOpen() const { return On(Panel) || (TouchEdit && On(TouchEdit->gameObject())); }

void OptionsMenu::PlayClick()
{
    if (!SoundSource || ClickSound.empty()) return;
    // Every sound of the game plays at the effects volume the settings keep.
    SoundSource->volume = PlayerPrefs::GetFloat("Sound", 0.6f);
    SoundSource->PlayOneShot(ClickSound);
}

void OptionsMenu::Open()
{
    PlayClick();
    if (Panel) Panel->SetActive(true);
    ShowCurrentPage();
    Ref<OptionsMenu> self(this);
    // The capture holds a Ref and tests it before the call, so a press that comes after the menu
    // is gone is simply not taken.
    KeyCapture::Arm([self](const InputSource& press) { return self && self->TakePress(press); });
    capturing = true;
}

void OptionsMenu::Close()
{
    PlayClick();
    if (Controls) Controls->CancelPrompt();
    if (TouchEdit) TouchEdit->gameObject()->SetActive(false);
    if (Panel) Panel->SetActive(false);
    if (capturing) KeyCapture::Disarm();
    capturing = false;
}

void OptionsMenu::ShowPage(int index)
{
    if (index < 0 || index >= static_cast<int>(Pages.size())) return;
    PlayClick();
    // A key prompt left waiting would go on taking presses, Escape among them, from a page no
    // longer shown.
    if (Controls) Controls->CancelPrompt();
    page = index;
    ShowCurrentPage();
}

void OptionsMenu::ShowCurrentPage()
{
    for (size_t i = 0; i < Pages.size(); ++i)
        if (Pages[i]) Pages[i]->SetActive(static_cast<int>(i) == page);
    for (size_t i = 0; i < Tabs.size(); ++i)
        if (Tabs[i]) Tabs[i]->color = static_cast<int>(i) == page ? CurrentTabColor : TabColor;
}

void OptionsMenu::EditTouchLayout()
{
    if (!TouchEdit) return;
    PlayClick();
    if (Panel) Panel->SetActive(false);
    TouchEdit->gameObject()->SetActive(true);
}

void OptionsMenu::EndTouchEdit()
{
    if (TouchEdit) TouchEdit->gameObject()->SetActive(false);
    if (Panel) Panel->SetActive(true);
    ShowCurrentPage();
}

bool OptionsMenu::TakePress(const InputSource& press)
{
    // F12 belongs to the window's screenshots, here as everywhere; it binds to nothing.
    if (press.name() == "F12") return false;
    // A waiting key prompt comes before the Escape test, so Escape goes to the prompt and does not
    // close the panel.
    if (Controls && Controls->Waiting()) return Controls->TakePress(press);
    if (press.name() != "Escape") return false;
    // Back goes one step: out of the layout editor to the panel, out of the panel to the settings.
    if (TouchEdit && On(TouchEdit->gameObject()))
        TouchEdit->Done();
    else
        Close();
    return true;
}
