// Blows on body parts: a part without its character deals nothing and says so, the player's
// blows count by the part, and a head shot is heard once per part, only for the player's close,
// non-explosive kills.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "combat/LocationDamage.h"
#include "platform/core/Debug.h"

namespace {

// Hits a body part and checks what reaches the character behind it and what is heard. A
// LocationDamage passes its blow on to the CharacterDamage it refers to, multiplied by the part's
// factor when the player deals it. Head builds such a part under a character, and HeadShots counts
// its sound among the plays that the fixture's null audio backend recorded.
class LocationDamageTest : public CombatFixture {
protected:
    LocationDamage* Head(CharacterDamage* character)
    {
        GameObject* head = GameObject::Create("Head", character->gameObject());
        auto* part = head->AddComponent<LocationDamage>();
        part->CharacterDamageComponent = character;
        part->damageMultiplier = 4.0f;
        part->headShot = "HeadShot";
        return part;
    }
    static int HeadShots()
    {
        int count = 0;
        for (const PlayRecord& play : Recorder().Plays()) count += play.clip == "HeadShot" ? 1 : 0;
        return count;
    }
};

TEST_F(LocationDamageTest, APartWithoutItsCharacterDealsNothingAndSaysSo)
{
    auto* part = GameObject::Create("Loose Head")->AddComponent<LocationDamage>();
    LogCapture log;
    part->ApplyDamage(50, Vector3::zero(), Vector3::zero(), nullptr, true, false);
    EXPECT_TRUE(
        log.Contains("<color=red>LocationDamage:</color> NPC body part hit without reference to its main "
                     "AI script component, please set reference in inspector."));
}

TEST_F(LocationDamageTest, OnlyThePlayersBlowsCountByThePart)
{
    CharacterDamage* soldier = Character("Archer Man");
    LocationDamage* head = Head(soldier);
    head->ApplyDamage(10, Vector3::zero(), Vector3::zero(), nullptr, false, false);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 90.0f);
    // An enemy's 10 counted as 10 and left 90; the player's 10 counts as 10 * 4 = 40 and leaves
    // 50.
    head->ApplyDamage(10, Vector3::zero(), Vector3::zero(), nullptr, true, false);
    EXPECT_FLOAT_EQ(soldier->hitPoints, 50.0f);
}

TEST_F(LocationDamageTest, AHeadShotIsHeardOnceAndOnlyForTheCloseNonExplosiveKillsOfThePlayer)
{
    struct Case {
        const char* what;
        Vector3 from;
        bool player, explosion;
        int heard;
    };
    // Each case after the first changes one thing from it: the distance from 5 to 15, the
    // explosion flag, or who strikes.
    for (Case c : {Case {"close", {0, 0, 5}, true, false, 1}, Case {"far", {0, 0, 15}, true, false, 0},
             Case {"explosion", {0, 0, 5}, true, true, 0}, Case {"enemy", {0, 0, 5}, false, false, 0}}) {
        SCOPED_TRACE(c.what);
        // Starts the recorder afresh, or the one play of the close case would be counted in the
        // cases after it.
        SetUp();
        LocationDamage* head = Head(Character("Archer Man"));
        Step();
        // 200 kills even without the factor of 4, so the enemy's blow is a kill too and its
        // silence is not due to a survivor.
        head->ApplyDamage(200, Vector3::zero(), c.from, nullptr, c.player, c.explosion);
        head->ApplyDamage(200, Vector3::zero(), c.from, nullptr, c.player, c.explosion);
        EXPECT_EQ(HeadShots(), c.heard);
        EXPECT_EQ(head->headShotState, c.heard > 0);
        TearDown();
    }
}

}  // namespace
