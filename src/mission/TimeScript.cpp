/*
 * Runs the mission clock frame by frame and writes it to a text field. Start delays StartFunc,
 * which picks the starting value; Update then moves totalTime and passes it to UpdateLevelTimer
 * for display. Once the value drops below one second it is held at zero and the mission is told of
 * the failure.
 */
#include "mission/TimeScript.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/ui/Text.h"

namespace {
const TypeRegistration<TimeScript> registration("TimeScript", [](TypeBuilder<TimeScript>& t) {
    t.Field("totalTime", &TimeScript::totalTime);
    t.Field("timer", &TimeScript::timer);
    t.Field("PlayModeInstance", &TimeScript::PlayModeInstance);
    t.Field("TimeDecreaseMode", &TimeScript::TimeDecreaseMode);
    t.Method("StartFunc", &TimeScript::StartFunc);
    t.Method("UpdateLevelTimer", &TimeScript::UpdateLevelTimer);
});

bool IsOn(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }

std::string Format(float totalSeconds)
{
    int minutes = Mathf::FloorToInt(totalSeconds / 60.0f);
    // Seconds round half to even, so 59.6 s reads as a whole minute.
    int seconds = Mathf::RoundToInt(std::fmod(totalSeconds, 60.0f));
    // 119.7 s gives 1 minute and 59.7, which rounds to 60; the carry makes that 2:00 instead of
    // 1:60.
    if (seconds == 60) {
        minutes += 1;
        seconds = 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    return text;
}

}  // namespace

void TimeScript::Start() { Invoke(&TimeScript::StartFunc, 0.4f); }

void TimeScript::StartFunc()
{
    if (!TimeDecreaseMode) {
        // Counting up starts at 1 because Update treats anything lower as time run out.
        totalTime = 1.0f;
        return;
    }
    const int level = MainMenue::LevelNo;
    // With no mission, or a level outside LevelTime, the clock keeps the value it already has and
    // still runs.
    if (!PlayModeInstance || level < 0 || level >= static_cast<int>(PlayModeInstance->LevelTime.size()))
        return;
    totalTime = static_cast<float>(PlayModeInstance->LevelTime[static_cast<size_t>(level)]);
}

void TimeScript::Update()
{
    PlayMode* mission = PlayModeInstance.get();
    // Comes before the time-out test, so an open settings panel also holds back the failure.
    if (mission && IsOn(mission->SettingsPanel)) return;
    if (totalTime < 1.0f) {
        // Asked again every frame; the mission ignores it once its failure panel shows.
        totalTime = 0.0f;
        UpdateLevelTimer(0.0f);
        if (mission) mission->LevelFailedFunc();
        return;
    }
    if (mission && IsOn(mission->LevelFailedPanel) && IsOn(mission->LevelCompletePanel)) return;
    totalTime += TimeDecreaseMode ? -Time::deltaTime : Time::deltaTime;
    UpdateLevelTimer(totalTime);
}

void TimeScript::UpdateLevelTimer(float totalSeconds)
{
    if (timer) timer->SetText(Format(totalSeconds));
}
