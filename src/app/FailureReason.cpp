/*
 * Works the reason out from the state of the scene, since it is handed no record of the failure
 * itself. The checks run in a fixed order and the first match wins: if the clock is out and the
 * player is dead, the answer is "time up".
 */
#include "app/FailureReason.h"

#include "combat/CharacterDamage.h"
#include "mission/PlayMode.h"
#include "mission/TimeScript.h"
#include "platform/core/World.h"
#include "player/FPSPlayer.h"

namespace {

constexpr const char* BeatenPrisoner = "Villager Mazloom Prisoners Beaten";
constexpr int PracticeShots = 15, PracticePoints = 1000;

bool ClockRanOut()
{
    const TimeScript* clock = Object::FindObjectOfType<TimeScript>();
    // Less than one second left counts as run out, so 0.4 does and 1.0 does not.
    return clock && clock->TimeDecreaseMode && clock->totalTime < 1.0f;
}

// Dead characters keep their body (and its health) a while, so a death that failed the mission
// a few seconds ago still shows.
bool DeadVillager(bool prisoner)
{
    for (const auto& object : World::Get().Objects()) {
        if (!object->activeInHierarchy() || object->isTemplate()) continue;
        const CharacterDamage* health = object->GetComponent<CharacterDamage>();
        if (!health || !health->IsVillager || health->IsOpponent || health->IsDeer
            || health->hitPoints > 0.0f)
            continue;
        // With prisoner true only objects of that exact name match; with false, only the other
        // villagers.
        if ((object->name == BeatenPrisoner) == prisoner) return true;
    }
    return false;
}

bool PlayerDead()
{
    const FPSPlayer* player = Object::FindObjectOfType<FPSPlayer>();
    return player && player->hitPoints < 1.0f;
}

}  // namespace

std::string FailureReason(const PlayMode& mission)
{
    if (ClockRanOut()) return "time up";
    if (DeadVillager(true)) return "prisoner died";
    // Fifteen shots with 990 points fail; fourteen shots are not judged yet.
    if (mission.TargetShotCounter >= PracticeShots && mission.PointsOnTargetShotCounter < PracticePoints)
        return "practice failed";
    if (PlayerDead()) return "player died";
    const int level = mission.missionLevel();
    // On other levels a villager's death is not reported as a reason.
    if ((level == 12 || level == 20) && DeadVillager(false)) return "villager died";
    return "";
}
