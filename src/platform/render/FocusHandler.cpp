#include "platform/render/FocusHandler.h"

#include <SDL.h>

#include "platform/core/Time.h"

void FocusHandler::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocusLost();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) OnFocusGained();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        OnFocusLost();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        OnFocusGained();
        break;
    default:
        break;
    }
}

void FocusHandler::OnFocusLost()
{
    if (flush) flush();
    if (paused || !pauseOnFocusLoss || !pauseOnFocusLoss()) return;
    // A game the player has paused already stays theirs to resume.
    if (Time::timeScale == 0.0f) return;
    scaleBefore = Time::timeScale;
    Time::timeScale = 0.0f;
    paused = true;
}

void FocusHandler::OnFocusGained()
{
    if (!paused) return;
    paused = false;
    // Something else may have set the time scale meanwhile (a scene change); that wins.
    if (Time::timeScale == 0.0f) Time::timeScale = scaleBefore;
}
