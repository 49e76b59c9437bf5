/*
 * Checks that the default data folder comes from XDG_DATA_HOME only when that holds an absolute
 * path, and otherwise from HOME. Both variables are replaced for the test and put back when their
 * guards go out of scope.
 */
#include "platform/prefs/DataFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Sets (or unsets, with nullopt) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name(name)
    {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer from getenv.
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name;
    std::optional<std::string> previous;
};

}  // namespace

TEST(DataFolder, DefaultFollowsXdgDataHomeWhenAbsoluteElseHome)
{
    struct Case {
        std::optional<std::string> xdg;
        std::string expected;
    };
    const Case cases[] = {
        {"/srv/data", "/srv/data/hartwood"},
        {"relative/data", "/home/player/.local/share/hartwood"},
        {"", "/home/player/.local/share/hartwood"},
        {std::nullopt, "/home/player/.local/share/hartwood"},
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.value_or("(unset)"));
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(DataFolder::Default(), c.expected);
    }
}
