// The goal that appears once a group is beaten: only when every watched character is dead or
// gone, after the delay. With the combat tests, as it needs characters that can die.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/ActivateWhenAllDead.h"

namespace {

class ActivateWhenAllDeadTest : public CombatFixture {
protected:
    // Two soldiers and a second wave not yet called in, watched by a switch for the goal zone.
    void Build(bool watchTheSecondWave)
    {
        first = Character("Sword Man 1");
        second = Character("Sword Man 2");
        laterWave = Character("Sword Man 3");
        laterWave->gameObject()->SetActive(false);
        zone = GameObject::Create("Goal Zone");
        zone->SetActive(false);
        watcher = GameObject::Create("Wave Watch")->AddComponent<ActivateWhenAllDead>();
        watcher->Watched = {first->gameObject(), second->gameObject()};
        if (watchTheSecondWave) watcher->Watched.emplace_back(laterWave->gameObject());
        watcher->Activate = {zone};
        watcher->Delay = 1.0f;
        Step();
    }

    CharacterDamage *first = nullptr, *second = nullptr, *laterWave = nullptr;
    GameObject* zone = nullptr;
    ActivateWhenAllDead* watcher = nullptr;
};

TEST_F(ActivateWhenAllDeadTest, TheZoneComesOnAfterTheDelayOnceEveryWatchedCharacterIsDeadOrGone)
{
    Build(false);
    Strike(first, 500.0f, true);
    RunFor(2.0f);
    EXPECT_FALSE(zone->activeSelf()) << "one still stands";
    // The other leaves the world without a death of its own, as a replaced body does.
    Object::Destroy(second->gameObject());
    RunFor(0.9f);
    EXPECT_FALSE(zone->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(zone->activeSelf());
}

TEST_F(ActivateWhenAllDeadTest, AWatchedCharacterNotYetCalledInStillStands)
{
    Build(true);
    Strike(first, 500.0f, true);
    Strike(second, 500.0f, true);
    RunFor(5.0f);
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_FALSE(watcher->triggered());
}

}  // namespace
