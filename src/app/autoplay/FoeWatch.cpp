/*
 * Restarts a clock whenever the foe changes or its hit points reach a new low, and keeps foes
 * given up by instance id until a set game time.
 */
#include "app/autoplay/FoeWatch.h"

#include "combat/CharacterDamage.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

bool FoeWatch::GivingUp(const CharacterDamage& foe)
{
    // Healing does not restart the clock, because health holds the lowest value seen in this
    // fight.
    if (fighting.get() != &foe || foe.hitPoints < health) {
        fighting = const_cast<CharacterDamage*>(&foe);
        since = Time::time;
        health = foe.hitPoints;
        return false;
    }
    if (Time::time - since < GiveUpSeconds) return false;
    Debug::Log("Autoplay: cannot get at '" + foe.gameObject()->name + "' for now; going on without it");
    leftUntil[foe.GetInstanceID()] = Time::time + LeaveForSeconds;
    fighting = nullptr;
    return true;
}

bool FoeWatch::LeftAlone(const CharacterDamage& foe) const
{
    auto left = leftUntil.find(foe.GetInstanceID());
    return left != leftUntil.end() && Time::time < left->second;
}
