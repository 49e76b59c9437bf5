// The window's display options: the store's size, full screen and vsync apply when the window
// loop starts unless the command line chose them, every later change the player makes applies
// once, and a stored size that is no size leaves the window as it is.
#include <gtest/gtest.h>

#include <functional>

#include "app/WindowOptions.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The preferences are shared by the whole process, so each test starts and ends with an empty
// store.
class WindowOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }

    // Width, height, full screen, vsync: a 1280x720 window with vsync on, as it stood before the
    // store was read.
    static constexpr DisplayMode started {1280, 720, false, true};
};

TEST_F(WindowOptionsTest, AtStartTheStoreFillsInWhatTheCommandLineLeftOpen)
{
    const struct {
        const char* what;
        std::function<void()> store;
        // Each flag shields one stored setting at the start: with sizeGiven, a stored 1600x900 is
        // passed over, yet a stored full screen still applies.
        bool sizeGiven, fullscreenGiven;
        // What the first Poll must return; nullopt means the window needs no change. Settings that
        // are not stored keep their started values, so a stored 1600x900 gives 1600x900, windowed,
        // vsync on.
        std::optional<DisplayMode> first;
    } cases[] = {
        {"nothing stored", [] {}, false, false, std::nullopt},
        {"a stored size", [] { PlayerPrefs::SetString("WindowSize", "1600x900"); }, false, false,
            DisplayMode {1600, 900, false, true}},
        {"a stored size, --size given", [] { PlayerPrefs::SetString("WindowSize", "1600x900"); }, true, false,
            std::nullopt},
        {"full screen and no vsync",
            [] {
                PlayerPrefs::SetInt("Fullscreen", 1);
                PlayerPrefs::SetInt("VSync", 0);
            },
            false, false, DisplayMode {1280, 720, true, false}},
        {"full screen stored, --fullscreen not given but --size was",
            [] { PlayerPrefs::SetInt("Fullscreen", 1); }, true, false, DisplayMode {1280, 720, true, true}},
        {"a stored size that is no size", [] { PlayerPrefs::SetString("WindowSize", "huge"); }, false, false,
            std::nullopt},
        {"a stored size past the limits", [] { PlayerPrefs::SetString("WindowSize", "9000x9000"); }, false,
            false, std::nullopt},
    };
    for (const auto& c : cases) {
        // The cases share one store, so what the last one wrote has to go first.
        PlayerPrefs::DeleteAll();
        c.store();
        WindowOptions options(started, c.sizeGiven, c.fullscreenGiven);
        EXPECT_EQ(options.Poll(), c.first) << c.what;
        // The store still holds the same values here; only a change since the last Poll may
        // produce a mode again.
        EXPECT_EQ(options.Poll(), std::nullopt) << c.what << ": applied once";
    }
}

TEST_F(WindowOptionsTest, EachChangeThePlayerMakesAppliesOnceEvenOverTheCommandLine)
{
    WindowOptions options({1920, 1080, true, true}, true, true);
    EXPECT_EQ(options.Poll(), std::nullopt);
    PlayerPrefs::SetInt("Fullscreen", 0);
    EXPECT_EQ(options.Poll(), (DisplayMode {1920, 1080, false, true}));
    // The command line gave a size, but that outranks only what was stored at the start. A size
    // stored later wins, and the mode returned also carries the full screen choice made just
    // before.
    PlayerPrefs::SetString("WindowSize", "2560x1440");
    EXPECT_EQ(options.Poll(), (DisplayMode {2560, 1440, false, true}));
    EXPECT_EQ(options.Poll(), std::nullopt);
    // An empty size undoes the stored one. Only the size goes back: Fullscreen is still stored as
    // 0, so the window does not return to full screen.
    PlayerPrefs::SetString("WindowSize", "");
    EXPECT_EQ(options.Poll(), (DisplayMode {1920, 1080, false, true})) << "back to the size it started at";
    PlayerPrefs::SetInt("VSync", 0);
    EXPECT_EQ(options.Poll(), (DisplayMode {1920, 1080, false, false}));
}

}  // namespace
