// A clean engine with the smallest world blows land in: the mission controller (level 2 unless a
// test says otherwise, a kill target of 2), the player holding the bow with the sword in the
// other slot, and characters of each kind made on demand.
#pragma once
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "characters/DeerController.h"
#include "characters/OpponentController.h"
#include "characters/VillagerController.h"
#include "combat/CharacterDamage.h"
#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/kit/NPCRegistry.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/kit/SlowMotion.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/FPSPlayer.h"

// Sets up the world that the combat tests strike in and takes it down again. SetUp first puts the
// engine's shared state in order (audio, saved values, physics, random numbers, the level) and
// then builds the mission and the player, in that order. Tests then add characters with Character,
// hurt them with Strike and read the results through the pointers kept here. Level number, saved
// values and time scale outlive a single world, so they are set or cleared around each test.
class CombatFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Audio::Install(AudioBackendKind::Null);
        // Silent samples are enough, as the tests look up what was played by clip name in the
        // recorder.
        for (const char* clip : {"HeadShot", "Death", "DeerDeath"})
            AudioLibrary::Main().Add(std::make_shared<AudioClip>(clip, std::vector<float>(441, 0.0f)));
        // Coins are saved here, so values left by an earlier test would change the totals.
        PlayerPrefs::DeleteAll();
        Physics::Install();
        // A fixed seed makes each run draw the same random numbers.
        Random::InitState(3);
        MainMenue::LevelNo = 2;
        // The mission must exist before the player, because BuildPlayer writes to mission->Player.
        BuildMission();
        BuildPlayer();
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Audio::Shutdown();
        PlayerPrefs::DeleteAll();
        // A back-stab slows the world, and the time scale would carry over into the next test.
        Time::timeScale = 1.0f;
    }

    void BuildMission()
    {
        GameObject* manager = GameObject::Create("ScriptManager");
        manager->tag = "ScriptManager";
        mission = manager->AddComponent<PlayMode>();
        // Goes through the addresses of the members, so each one receives its own panel. All start
        // hidden, so an active panel later means that the code under test showed it.
        for (GameObject** panel : {&completeTask, &completed, &failed}) {
            *panel = GameObject::Create("Panel");
            (*panel)->SetActive(false);
        }
        mission->CompleteTaskPanel = completeTask;
        mission->LevelCompletePanel = completed;
        mission->LevelFailedPanel = failed;
        // Indexed by level number, with entry 0 as filler: levels 1 and 2 ask for two kills, level
        // 3 for none.
        mission->TotalLevelEnemies = {0, 2, 2, 0};
        mission->LevelTime = {0, 300, 300, 300};
        GameObject* start = GameObject::Create("Start");
        GameObject* land = GameObject::Create("Land");
        mission->PlayerPositions = {nullptr, start, start, start};
        mission->LevelEnvironments = {nullptr, land, land, land};
        GameObject::Create("NPC Manager")->AddComponent<NPCRegistry>();
    }

    void BuildPlayer()
    {
        GameObject* player = GameObject::Create("FPS Player");
        fps = player->AddComponent<FPSPlayer>();
        mission->Player = {nullptr, player};
        GameObject* holder = GameObject::Create("Player Weapons", player);
        weapons = holder->AddComponent<PlayerWeapons>();
        // Only slots 8 and 9 are filled below; the others stay empty.
        weapons->weaponBehaviors.resize(10);
        auto* bow = GameObject::Create("Bow", holder)->AddComponent<WeaponBehavior>();
        sword = GameObject::Create("Sword", holder)->AddComponent<WeaponBehavior>();
        sword->meleeSwingDelay = 0.2f;
        bow->haveWeapon = sword->haveWeapon = true;
        weapons->weaponBehaviors[8] = bow;
        weapons->weaponBehaviors[9] = sword;
        // HoldSword changes only CurrentWeaponBehaviorComponent and leaves this index on the bow.
        weapons->currentWeapon = 8;
    }

    // Takes the sword in hand at once.
    void HoldSword() { weapons->CurrentWeaponBehaviorComponent = sword; }
    bool SlowMotionOn() const { return fps->GetComponent<SlowMotion>()->active(); }

    // A character of a kind, standing at `at`, awake and started.
    CharacterDamage* Character(
        const std::string& name, bool deer = false, bool villager = false, Vector3 at = {})
    {
        GameObject* body = GameObject::Create(name);
        body->transform()->SetPosition(at);
        body->layer = 13;
        body->AddComponent<BoxCollider>();
        body->AddComponent<NavMeshAgent>();
        body->AddComponent<PathFollower>();
        auto* health = body->AddComponent<CharacterDamage>();
        health->PlayerWeaponsComponent = weapons;
        // Pass at most one of deer and villager as true. With both, the two flags would be set but
        // only a DeerController added.
        health->IsOpponent = !deer && !villager;
        health->IsDeer = deer;
        health->IsVillager = villager;
        if (deer)
            health->DeerControllerComponent = body->AddComponent<DeerController>();
        else if (villager)
            health->VillagerControllerComponent = body->AddComponent<VillagerController>();
        else
            health->OpponentControllerComponent = body->AddComponent<OpponentController>();
        // Runs the start of the new components before the first blow. It also moves time on for
        // everything already in the world.
        Step();
        return health;
    }

    // A blow as an enemy arrow or a sword deals it: from no player, no direction.
    static void Strike(CharacterDamage* target, float damage, bool byPlayer = false)
    {
        target->ApplyDamage(damage, Vector3::zero(), Vector3::zero(), nullptr, byPlayer, false);
    }

    // For use between SetUp, which installs the null backend, and TearDown, which shuts audio
    // down.
    static NullAudioBackend& Recorder() { return *Audio::Recorder(); }

    // These point into the current world. After a reset they are stale until SetUp fills them
    // again.
    PlayMode* mission = nullptr;
    GameObject* completeTask = nullptr;
    GameObject* completed = nullptr;
    GameObject* failed = nullptr;
    FPSPlayer* fps = nullptr;
    PlayerWeapons* weapons = nullptr;
    WeaponBehavior* sword = nullptr;
};
