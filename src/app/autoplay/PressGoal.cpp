#include "app/autoplay/PressGoal.h"

#include "app/autoplay/WorldQueries.h"
#include "platform/core/Debug.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

Button* PressGoal::FindButton() const
{
    for (GameObject* named : WorldQueries::FindAllNamed(name))
        if (Button* button = named->GetComponent<Button>(); button && button->IsInteractable()) return button;
    return nullptr;
}

Vector2 PressGoal::ScreenPoint(const Button& button, float width, float height)
{
    const RectTransform* layout = button.GetComponent<RectTransform>();
    if (!layout) return {width * 0.5f, height * 0.5f};
    const Rect rect = layout->ScreenRect(width, height);
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

bool PressGoal::Tick(BotContext& bot)
{
    if (pressed) {
        // Let go where it was pressed: the button clicks if the press and the release were on it.
        pointer.PointerUp(at);
        pressed = false;
        releasedAt = Time::time;
        ++clicks;
        return false;
    }
    Button* button = FindButton();
    // A click closes the panel; one still showing a while later was not reached, and is tried
    // again a few times.
    if (clicks > 0 && (!button || Time::time - releasedAt >= RetrySeconds)) {
        if (!button) return true;
        if (clicks >= MostClicks) {
            Debug::LogWarning(
                "Autoplay: the button '" + name + "' stays after " + std::to_string(clicks) + " clicks");
            return true;
        }
    } else if (clicks > 0 || !button) {
        return false;
    }
    at = ScreenPoint(*button, ScreenWidth, ScreenHeight);
    // The pointer moves there; its button is left alone, for in play it is also the fire control
    // and the press is the UI's alone.
    Input::SetMousePosition(at);
    pointer.PointerDown(at);
    pressed = true;
    return false;
}
