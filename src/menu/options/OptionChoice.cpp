/*
 * Each choice is compared and stored as text, while the store holds it in the option's own kind.
 * StoredText turns the stored value into text, Current looks that text up among the values, and
 * Store turns a chosen value back into its kind. A press runs Step, which stores the neighbouring
 * choice and then has Show read the store again, so the row keeps no copy of the choice.
 */
#include "menu/options/OptionChoice.h"

#include <charconv>
#include <sstream>

#include "menu/options/OptionsMenu.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"
#include "platform/prefs/PlayerOptions.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/BoundMethodCall.h"
#include "platform/ui/Text.h"

namespace {
const TypeRegistration<OptionChoice> registration("OptionChoice", [](TypeBuilder<OptionChoice>& t) {
    t.Field("key", &OptionChoice::key);
    t.Field("labels", &OptionChoice::labels);
    t.Field("values", &OptionChoice::values);
    t.Field("valueText", &OptionChoice::valueText);
    t.Method("Next", &OptionChoice::Next);
    t.Method("Previous", &OptionChoice::Previous);
});

using Kind = PlayerOptions::Kind;

// A key that is no option counts as a string, so the row still works on plain text after Start has
// logged the error.
Kind KindOf(const std::string& key)
{
    const PlayerOptions::Option* option = PlayerOptions::Find(key);
    return option ? option->kind : Kind::String;
}
}  // namespace

void OptionChoice::Start()
{
    const std::string where = "OptionChoice '" + BoundMethodCall::PathOf(*gameObject()) + "': ";
    if (!PlayerOptions::Find(key)) Debug::LogError(where + "'" + key + "' is no option");
    if (labels.size() != values.size() || values.empty())
        Debug::LogError(where + "needs as many labels as values, and at least one");
}

std::string OptionChoice::StoredText() const
{
    switch (KindOf(key)) {
    case Kind::Int:
        return std::to_string(PlayerOptions::GetInt(key));
    case Kind::Float: {
        std::ostringstream text;
        // The stream writes the shortest plain form, 1.0 as "1" and 1.5 as "1.5", so the values
        // must be spelled that way to be found by Current.
        text << PlayerOptions::GetFloat(key);
        return text.str();
    }
    case Kind::String:
        break;
    }
    return PlayerOptions::GetString(key);
}

int OptionChoice::Current() const
{
    const std::string stored = StoredText();
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == stored) return static_cast<int>(i);
    return -1;
}

void OptionChoice::Store(const std::string& value)
{
    switch (KindOf(key)) {
    case Kind::Int: {
        int number = 0;
        // Text that does not begin with a number leaves the 0 above, and 0 is what gets stored.
        std::from_chars(value.data(), value.data() + value.size(), number);
        PlayerPrefs::SetInt(key, number);
        return;
    }
    case Kind::Float: {
        float number = 0.0f;
        std::from_chars(value.data(), value.data() + value.size(), number);
        PlayerPrefs::SetFloat(key, number);
        return;
    }
    case Kind::String:
        PlayerPrefs::SetString(key, value);
        return;
    }
}

void OptionChoice::Step(int by)
{
    if (values.empty()) return;
    if (OptionsMenu* menu = GetComponentInParent<OptionsMenu>()) menu->PlayClick();
    const int count = static_cast<int>(values.size());
    // Adding count before the last remainder keeps a step back from the first choice in range: of
    // three choices, 0 - 1 gives -1, then 2, the last.
    const int current = Current();
    // From a value that is none of the choices, either arrow starts at the first.
    const int next = current < 0 ? 0 : ((current + by) % count + count) % count;
    Store(values[static_cast<size_t>(next)]);
    Show();
}

void OptionChoice::Show()
{
    if (!valueText) return;
    const int current = Current();
    if (current >= 0 && static_cast<size_t>(current) < labels.size())
        valueText->SetText(labels[static_cast<size_t>(current)]);
    else
        valueText->SetText(StoredText());
}
