/*
 * Waits out the remainder of a mission completion on the dead body, then triggers it.
 */
#include "combat/PendingLevelComplete.h"

#include "mission/PlayMode.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<PendingLevelComplete> registration(
    "PendingLevelComplete", [](TypeBuilder<PendingLevelComplete>& t) {
        t.Method("LevelCompleteFunc", &PendingLevelComplete::LevelCompleteFunc);
    });
}  // namespace

// The body must outlast the wait: its removal timer, 15 by default, exceeds the longest delay of
// 10. The mission is tested when the wait ends, not here.
void PendingLevelComplete::Schedule(PlayMode* mission, float seconds)
{
    PlayModeInstance = mission;
    Invoke(&PendingLevelComplete::LevelCompleteFunc, seconds);
}

void PendingLevelComplete::LevelCompleteFunc()
{
    if (!PlayModeInstance) return;
    if (PlayModeInstance->CompleteTaskPanel) PlayModeInstance->CompleteTaskPanel->SetActive(false);
    PlayModeInstance->LevelCompleteFunc();
}
