#include "app/autoplay/ArrowGathering.h"

#include "combat/ArrowObject.h"
#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/kit/ArrowPool.h"
#include "platform/kit/WeaponBehavior.h"

namespace {
// A spent arrow higher than this over the feet (stuck in a wall, a tower) is out of the hands' way.
constexpr float HighestReach = 1.5f;
}  // namespace

std::vector<GameObject*> ArrowGathering::SpentArrowsNear(const BotContext& bot)
{
    std::vector<GameObject*> found;
    const ArrowPool* quiver = bot.view.Quiver();
    if (!quiver) return found;
    const Vector3 feet = bot.view.Feet();
    const WeaponBehavior* bow = bot.view.WeaponIn(BotView::BowSlot);
    const float within = bow && bow->ammo <= 0 ? EmptyWithin : Within;
    for (const Ref<GameObject>& arrow : quiver->arrows()) {
        GameObject* spent = arrow.get();
        const ArrowObject* flown = spent ? spent->GetComponent<ArrowObject>() : nullptr;
        if (!flown || !spent->activeInHierarchy() || !spent->CompareTag("Usable")
            || (!flown->hit && !flown->falling))
            continue;
        const Vector3 at = spent->transform()->position();
        if (Vector3::Distance(at, feet) > within || at.y - feet.y > HighestReach) continue;
        found.push_back(spent);
    }
    return found;
}

bool ArrowGathering::Tick(BotContext& bot)
{
    const WeaponBehavior* bow = bot.view.WeaponIn(BotView::BowSlot);
    if (!bow || bow->maxAmmo <= 0) return false;
    const int wanted = Mathf::Min(EnoughAt, bow->maxAmmo);
    if (!picking && bow->ammo > LowAt) return false;
    // Arrows are not picked up under an archer's eye: the fight goes on with what is left, or the blade.
    if (bow->ammo >= wanted || BotCombat::NearestOpponent(bot.view.Position(), SafeFrom)) {
        picking.reset();
        return false;
    }
    if (!picking) {
        if (SpentArrowsNear(bot).empty()) return false;
        Debug::Log("Autoplay: " + std::to_string(bow->ammo) + " arrows left; picking up spent ones");
        picking = std::make_unique<UseGoal>("spent arrows", &ArrowGathering::SpentArrowsNear);
    }
    if (!picking->Tick(bot)) return true;
    picking.reset();
    return false;
}
