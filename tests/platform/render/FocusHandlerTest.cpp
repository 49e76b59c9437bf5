// Switching away flushes the save every time, and pauses only when the player asked for that,
// handing back exactly the pace the game had.
#include <gtest/gtest.h>

#include <SDL.h>

#include "EngineFixture.h"
#include "platform/core/Time.h"
#include "platform/render/FocusHandler.h"

namespace {

// SDL events are built by hand and passed straight to FocusHandler::Handle, so no window is
// needed. The handler's two callbacks lead back to the fixture, one counting flushes and the other
// reading the pause setting. The effect on the game is read from the global Time::timeScale, which
// the tests set before the focus is lost.
SDL_Event WindowEvent(Uint8 which)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    return event;
}

SDL_Event AppEvent(Uint32 type)
{
    SDL_Event event {};
    event.type = type;
    return event;
}

class FocusHandlerTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        focus.flush = [this] { ++flushes; };
        // The setting is read when the handler asks, so a test can change pauseSetting after
        // SetUp.
        focus.pauseOnFocusLoss = [this] { return pauseSetting; };
    }

    FocusHandler focus;
    int flushes = 0;
    bool pauseSetting = false;
};

TEST_F(FocusHandlerTest, EveryWayOfLosingTheScreenFlushesTheSave)
{
    focus.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    focus.Handle(AppEvent(SDL_APP_WILLENTERBACKGROUND));
    focus.Handle(AppEvent(SDL_APP_DIDENTERBACKGROUND));
    // A move is not a loss of focus: four events go in and three flushes are expected.
    focus.Handle(WindowEvent(SDL_WINDOWEVENT_MOVED));
    EXPECT_EQ(flushes, 3);
    EXPECT_EQ(Time::timeScale, 1.0f);  // the setting is off: the game plays on
}

TEST_F(FocusHandlerTest, PausesWhileAwayOnlyWhenAskedAndGivesBackThePaceItHad)
{
    struct Case {
        const char* what;
        bool setting;
        float scaleBefore;
        float scaleWhileAway;
        float scaleAfter;
    };
    const Case cases[] = {
        {"setting off", false, 1.0f, 1.0f, 1.0f},
        {"setting on", true, 1.0f, 0.0f, 1.0f},
        {"slow motion comes back as slow motion", true, 0.3f, 0.0f, 0.3f},
        {"a game the player paused stays paused", true, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        pauseSetting = c.setting;
        Time::timeScale = c.scaleBefore;
        focus.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
        EXPECT_EQ(Time::timeScale, c.scaleWhileAway) << c.what;
        focus.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
        // Exact equality is meant: 0.3 has to come back as the same float, not as a value worked
        // out again.
        EXPECT_EQ(Time::timeScale, c.scaleAfter) << c.what;
        EXPECT_FALSE(focus.PausedByFocusLoss()) << c.what;
    }
}

TEST_F(FocusHandlerTest, ASecondLossWhileAwayDoesNotForgetThePaceBefore)
{
    pauseSetting = true;
    Time::timeScale = 0.5f;
    focus.Handle(AppEvent(SDL_APP_WILLENTERBACKGROUND));
    // This second loss arrives when the scale is already 0. Remembering the pace again here would
    // bring back 0 instead of 0.5.
    focus.Handle(AppEvent(SDL_APP_DIDENTERBACKGROUND));
    focus.Handle(AppEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_EQ(Time::timeScale, 0.5f);
}

}  // namespace
