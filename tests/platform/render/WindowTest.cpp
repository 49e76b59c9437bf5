// The window hands every event to its listeners in order, knows when the player has quit, and
// takes the player's size and full screen while it is open.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "RenderTestSupport.h"

namespace {

using WindowTest = RenderTest;

TEST_F(WindowTest, EveryEventReachesEachListenerInOrderUntilQuit)
{
    std::vector<int> heard;
    window->AddEventListener([&heard](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT) heard.push_back(e.user.code * 10 + 1);
    });
    window->AddEventListener([&heard](const SDL_Event& e) {
        if (e.type == SDL_USEREVENT) heard.push_back(e.user.code * 10 + 2);
        if (e.type == SDL_QUIT) heard.push_back(-1);
    });
    SDL_Event event {};
    event.type = SDL_USEREVENT;
    for (int code = 1; code <= 2; ++code) {
        event.user.code = code;
        SDL_PushEvent(&event);
    }
    EXPECT_TRUE(window->PollEvents());
    EXPECT_EQ(heard, (std::vector<int> {11, 12, 21, 22}));

    // Quitting is heard by the listeners too (the save is flushed on the way out).
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    EXPECT_FALSE(window->PollEvents());
    EXPECT_EQ(heard.back(), -1);
    EXPECT_FALSE(window->PollEvents());
    EXPECT_EQ(window->Width(), FrameWidth);
    EXPECT_EQ(Window::Current(), window.get());
}

TEST_F(WindowTest, ThePlayersSizeAndFullScreenReachTheOpenWindow)
{
    EXPECT_TRUE(window->SetSize(400, 240));
    window->PollEvents();
    EXPECT_EQ(window->ScreenWidth(), 400);
    EXPECT_EQ(window->ScreenHeight(), 240);
    if (window->SetFullscreen(true)) {
        EXPECT_TRUE(window->IsFullscreen());
        EXPECT_TRUE(window->SetFullscreen(false));
    }
    EXPECT_FALSE(window->IsFullscreen());
    EXPECT_TRUE(window->SetSize(FrameWidth, FrameHeight));
    EXPECT_FALSE(Window().SetSize(640, 360)) << "a closed window takes nothing";
}

}  // namespace
