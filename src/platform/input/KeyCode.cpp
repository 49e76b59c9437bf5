/*
 * Turns key codes into names and back through one table built from the key list, so a name's index
 * equals its enum value.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace {

constexpr std::array<std::string_view, KeyCodeCount> names = {
#define HARTWOOD_KEY_NAME(name) #name,
    HARTWOOD_KEY_CODES(HARTWOOD_KEY_NAME)
#undef HARTWOOD_KEY_NAME
};

}  // namespace

std::string_view KeyCodeName(KeyCode key)
{
    // Checked as an int first, because a cast can put any number into the enum.
    const int index = static_cast<int>(key);
    return index >= 0 && index < KeyCodeCount ? names[static_cast<size_t>(index)] : std::string_view();
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}
