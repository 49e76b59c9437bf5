/*
 * The row keeps no state of its own: Flip reads the flag, writes its opposite as 0 or 1, and Show
 * reads it again for the caption. The caption is refreshed on enabling and after a press, not
 * every frame.
 */
#include "menu/options/OptionToggle.h"

#include "menu/options/OptionsMenu.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PlayerOptions.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/BoundMethodCall.h"
#include "platform/ui/Text.h"

namespace {
const TypeRegistration<OptionToggle> registration("OptionToggle", [](TypeBuilder<OptionToggle>& t) {
    t.Field("key", &OptionToggle::key);
    t.Field("caption", &OptionToggle::caption);
    t.Field("onText", &OptionToggle::onText);
    t.Field("offText", &OptionToggle::offText);
    t.Method("Flip", &OptionToggle::Flip);
});
}  // namespace

void OptionToggle::Start()
{
    if (!PlayerOptions::Find(key))
        Debug::LogError(
            "OptionToggle '" + BoundMethodCall::PathOf(*gameObject()) + "': '" + key + "' is no option");
}

void OptionToggle::Flip()
{
    // The click comes from the menu above this row; without one the option still flips, silently.
    if (OptionsMenu* menu = GetComponentInParent<OptionsMenu>()) menu->PlayClick();
    PlayerPrefs::SetInt(key, PlayerOptions::GetFlag(key) ? 0 : 1);
    Show();
}

void OptionToggle::Show()
{
    if (caption) caption->SetText(PlayerOptions::GetFlag(key) ? onText : offText);
}
