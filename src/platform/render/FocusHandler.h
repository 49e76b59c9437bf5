// What the game does when the player switches away (another window, the phone's home button):
// progress is flushed to disk at once, since the process may not come back, and, if the player
// chose so in the settings, the game pauses until it has the screen again.
#pragma once
#include <functional>

union SDL_Event;

class FocusHandler {
public:
    // Writes the preference store to disk.
    std::function<void()> flush;
    // Whether to pause while away; read at every loss, so a settings change counts at once.
    std::function<bool()> pauseOnFocusLoss;

    // Given every window event; acts on focus and background changes only.
    void Handle(const SDL_Event& event);

    void OnFocusLost();
    void OnFocusGained();

    // The game is paused because it lost the screen (not because the player paused it).
    bool PausedByFocusLoss() const { return paused; }

private:
    bool paused = false;
    float scaleBefore = 1.0f;
};
