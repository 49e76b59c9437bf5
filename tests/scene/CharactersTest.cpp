// The character prefabs at work in the running gameplay scene, on an open field of their own: a
// sword man who sees the player closes in and strikes him (several at once stand around him; one
// strikes up at a player on a crate, stands guard below one out of reach and keeps to his wall
// walk), an archer hits a player standing 20 m off, the player's arrows and sword kill soldiers (the
// head counts most) whose bodies then let him by (but not into the wall behind them, and without
// lifting or sinking him), deer die to one or two arrows and startle the herd, a hurt villager
// raises the alarm, the beaten prisoner's death fails the mission, every kind of body lies where it
// fell, and a character who falls out of the world dies of it. Last, every character the level files place is
// wired to the player and to paths that stay where they are.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ShippedScene.h"
#include "characters/DeerController.h"
#include "characters/OpponentController.h"
#include "characters/PursuitPoint.h"
#include "characters/VillagerController.h"
#include "combat/CharacterDamage.h"
#include "combat/SwordFight.h"
#include "menu/MainMenue.h"
#include "mission/PlayMode.h"
#include "platform/anim/AnimTableLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/ArrowPool.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/kit/WeaponBehavior.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/PathFollower.h"
#include "platform/nav/WaypointPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "player/FPSPlayer.h"
#include "player/FPSRigidBodyWalker.h"

namespace {

using SoldierAction = OpponentController::ArcherActions;
using DeerAction = DeerController::ArcherActions;
using VillagerAction = VillagerController::VillagerActions;

constexpr float Frame = 1.0f / 60.0f;
// Far from every level's own ground, so what the level files hold does not stand in the way.
const Vector3 Field {3000.0f, 0.0f, 3000.0f};

float Flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool Holds(const Transform* parent, const std::string& name)
{
    for (const Transform* child : parent->Children())
        if (child->gameObject()->name == name || Holds(child, name)) return true;
    return false;
}

class CharactersTest : public ShippedSceneFixture {
protected:
    void SetUp() override
    {
        ShippedSceneFixture::SetUp();
        AnimTableLibrary::SetAssetsFolder(Assets());
        Launch();
    }
    // The gameplay scene at a level with the player standing on the field, facing +z.
    void Launch(int level = 9)
    {
        LoadShipped(1, level);
        mission = GameObject::FindWithTag("ScriptManager")->GetComponent<PlayMode>();
        player = GameObject::Find("FPS Player")->GetComponent<FPSPlayer>();
        weapons = Object::FindObjectOfType<PlayerWeapons>();

        GameObject* ground = GameObject::Create("Test Field");
        ground->transform()->SetPosition(Field + Vector3 {0.0f, -1.0f, 0.0f});
        ground->AddComponent<BoxCollider>()->size = {400.0f, 2.0f, 400.0f};
        player->transform()->SetPositionAndRotation(
            Field + Vector3 {0.0f, 1.05f, 0.0f}, Quaternion::identity());
        pursuit
            = SceneLoader::LoadPrefab("prefabs/characters/PursuitPath.json")->GetComponent<WaypointPath>();
        Step(30);
    }
    void TearDown() override
    {
        AnimTableLibrary::Clear();
        ShippedSceneFixture::TearDown();
    }

    // A character of the prefab standing at `at` on the field (x to the side, z ahead of the
    // player), turned by yaw, wired as a level file wires it: the level's pursuit path first and a
    // post of its own where it stands, the player and his weapons.
    CharacterDamage* Place(const std::string& prefab, Vector3 at, float yaw)
    {
        GameObject* character = SceneLoader::LoadPrefab("prefabs/characters/" + prefab + ".json");
        character->transform()->SetPositionAndRotation(Field + at, Quaternion::Euler(0.0f, yaw, 0.0f));
        auto* health = character->GetComponent<CharacterDamage>();
        health->PlayerWeaponsComponent = weapons;
        health->FPSRigidBodyWalkerComponent = player->GetComponent<FPSRigidBodyWalker>();
        if (auto* soldier = character->GetComponent<OpponentController>()) {
            soldier->WaypointsContainer = {pursuit, Path(character->name + " Post", at, {{0, 0, 0}})};
            soldier->FPSPlayerInstance = player;
            soldier->FireTarget = player->HittedPointObject;
        }
        if (auto* deer = character->GetComponent<DeerController>()) {
            deer->WaypointsContainer = {pursuit};
            for (float side : {-1.0f, 1.0f, 0.0f})
                deer->WaypointsContainer.emplace_back(
                    Path("Deer Walk", at, {{0, 0, 0}, {side * 12, 0, 20}, {side * 20, 0, 45}}));
        }
        if (auto* follower = character->GetComponent<PathFollower>(); follower && health->IsVillager) {
            follower->path = Path(character->name + " Walk", at, {{0, 0, 0}, {0, 0, 8}});
            // Switched on again, as a level file's villager starts: with his path already set.
            follower->SetEnabled(false);
            follower->SetEnabled(true);
        }
        return health;
    }
    WaypointPath* Path(const std::string& name, Vector3 at, std::vector<Vector3> points)
    {
        auto* path = GameObject::Create(name)->AddComponent<WaypointPath>();
        path->transform()->SetPosition(Field + at);
        path->points = std::move(points);
        return path;
    }

    // The world position of a hit box below the character, the middle of its collider.
    static Vector3 PartAt(CharacterDamage* character, const std::string& part)
    {
        Transform* found = character->transform()->Find(part);
        EXPECT_NE(found, nullptr) << part;
        if (!found) return character->transform()->position();
        if (auto* box = found->gameObject()->GetComponent<BoxCollider>())
            return found->TransformPoint(box->center);
        if (auto* sphere = found->gameObject()->GetComponent<SphereCollider>())
            return found->TransformPoint(sphere->center);
        return found->position();
    }

    // One fully drawn arrow from the player's eyes at point, aimed over it by the drop of its flight;
    // frames run until it has struck.
    void Shoot(Vector3 point)
    {
        auto* quiver = Object::FindObjectOfType<ArrowPool>();
        ASSERT_NE(quiver, nullptr);
        const Vector3 eyes = player->mainCamTransform()->position();
        const float flight = Vector3::Distance(eyes, point) / quiver->launchSpeed;
        GameObject* aim = GameObject::Create("Aim");
        aim->transform()->SetPosition(eyes);
        aim->transform()->LookAt(point + Vector3 {0.0f, 0.5f * 9.81f * flight * flight, 0.0f});
        quiver->launchPoint = aim;
        quiver->drawMultiplier = 1.0f;
        GameObject* arrow = quiver->Launch();
        for (int i = 0; i < 120 && arrow && arrow->tag != "Usable"; ++i) Step();
    }

    // Frames run until the condition holds or the game seconds are up; true if it held.
    template <class Condition> static bool StepUntil(float seconds, Condition holds)
    {
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) {
            if (holds()) return true;
            Step();
        }
        return holds();
    }

    Vector3 PlayerFeet() const { return player->transform()->position() - Vector3 {0.0f, 1.05f, 0.0f}; }

    PlayMode* mission = nullptr;
    FPSPlayer* player = nullptr;
    PlayerWeapons* weapons = nullptr;
    WaypointPath* pursuit = nullptr;
};

TEST_F(CharactersTest, ASwordManWhoSeesThePlayerComesToHimAndStrikesOnceASwing)
{
    struct Case {
        const char* prefab;
        float blow;
        float swing;  // seconds between blows
    };
    for (const Case& c :
        {Case {"SwordMan", 12.0f, 1.5f}, Case {"King", 20.0f, 1.5f}, Case {"Monster", 30.0f, 2.0f}}) {
        SCOPED_TRACE(c.prefab);
        Launch();
        // Enough to live through every blow counted here.
        player->hitPoints = 500.0f;
        CharacterDamage* swordMan = Place(c.prefab, {0, 0, 16}, 180.0f);
        ASSERT_TRUE(StepUntil(15.0f, [&] { return player->hitPoints < 500.0f; })) << "no blow landed";
        EXPECT_LT(Flat(swordMan->transform()->position(), PlayerFeet()), 2.5f) << "he came to the player";
        EXPECT_FLOAT_EQ(500.0f - player->hitPoints, c.blow) << "one blow, not two at once";

        const float before = player->hitPoints;
        Step(static_cast<int>(4.0f * c.swing / Frame));
        const float blows = (before - player->hitPoints) / c.blow;
        EXPECT_GE(blows, 3.0f) << "he keeps striking";
        EXPECT_LE(blows, 5.0f) << "one blow a swing, not more";
    }
}

TEST_F(CharactersTest, SwordMenComingForThePlayerTogetherStandAroundHimNotInOneAnother)
{
    player->hitPoints = 1000.0f;
    std::vector<CharacterDamage*> men;
    // In file, one behind the other, all coming the same way.
    for (float z : {8.0f, 10.0f, 12.0f, 14.0f}) men.push_back(Place("SwordMan", {0, 0, z}, 180.0f));
    Step(static_cast<int>(10.0f / Frame));
    for (size_t i = 0; i < men.size(); ++i) {
        EXPECT_LT(Flat(men[i]->transform()->position(), PlayerFeet()), 2.0f)
            << "man " << i << " came to the player";
        for (size_t j = i + 1; j < men.size(); ++j)
            EXPECT_GT(Flat(men[i]->transform()->position(), men[j]->transform()->position()), 0.6f)
                << "men " << i << " and " << j << " stand apart";
    }
}

TEST_F(CharactersTest, ASwordManStrikesUpAtAPlayerOnABaleOrCrateAndStandsGuardBelowAPillar)
{
    struct Case {
        const char* prefab;
        float height;  // of the 1.2 m wide block the player stands on
        bool struck;   // a man on a pillar is out of every blade's reach
    };
    for (const Case& c :
        {Case {"SwordMan", 0.6f, true}, Case {"SwordMan", 0.9f, true}, Case {"SwordMan", 1.2f, true},
            Case {"King", 1.2f, true}, Case {"Monster", 1.2f, true}, Case {"SwordMan", 3.0f, false}}) {
        SCOPED_TRACE(std::string(c.prefab) + " below a block " + std::to_string(c.height) + " m high");
        Launch();
        GameObject* block = GameObject::Create("Crate");
        block->transform()->SetPosition(Field + Vector3 {0.0f, 0.5f * c.height, 0.0f});
        block->AddComponent<BoxCollider>()->size = {1.2f, c.height, 1.2f};
        player->transform()->SetPosition(Field + Vector3 {0.0f, c.height + 1.05f, 0.0f});
        player->hitPoints = 500.0f;
        Step(10);
        // Off to one side, so that he does not come at the crate square on.
        CharacterDamage* swordMan = Place(c.prefab, {3, 0, 5}, 200.0f);
        float nearest = INFINITY, highest = -INFINITY;
        const bool struck = StepUntil(12.0f, [&] {
            const Vector3 feet = swordMan->transform()->position() - Field;
            nearest = std::min(nearest,
                std::hypot(std::max(std::abs(feet.x) - 0.6f, 0.0f), std::max(std::abs(feet.z) - 0.6f, 0.0f)));
            highest = std::max(highest, feet.y);
            return player->hitPoints < 500.0f;
        });
        EXPECT_EQ(struck, c.struck);
        EXPECT_GT(nearest, 0.9f * swordMan->GetComponent<NavMeshAgent>()->radius) << "walked into the crate";
        EXPECT_LT(highest, 0.1f) << "climbed it";
        if (!struck) {
            EXPECT_EQ(swordMan->GetComponent<Animator>()->currentState(), "CombateMode")
                << "held below, he stands on guard rather than running on the spot";
            continue;
        }
        EXPECT_FLOAT_EQ(500.0f - player->hitPoints,
            swordMan->GetComponent<OpponentController>()->Sword->GetComponent<SwordFight>()->DamageToPlayer)
            << "one blow, not two at once";
        EXPECT_GT(swordMan->transform()->up().y, 0.99f) << "he stands upright to strike";

        // The raised cut is turned from the pose just played, never again from a pose held still.
        Transform* arm = swordMan->transform()->Find("Hips/Body/ArmR");
        const Quaternion held = arm->rotation();
        Time::timeScale = 0.0f;
        Step(20);
        Time::timeScale = 1.0f;
        EXPECT_LT(Quaternion::Angle(arm->rotation(), held), 0.01f) << "the pause holds the swing";
    }
}

TEST_F(CharactersTest, ASwordManOnAWallWalkKeepsToItWhenThePlayerIsBelow)
{
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition(Field + Vector3 {0.0f, 2.0f, 10.0f});
    wall->AddComponent<BoxCollider>()->size = {12.0f, 4.0f, 4.0f};
    CharacterDamage* sentry = Place("SwordMan", {0, 4, 10}, 180.0f);
    Step(static_cast<int>(6.0f / Frame));
    const Vector3 feet = sentry->transform()->position() - Field;
    EXPECT_NEAR(feet.y, 4.0f, 0.05f) << "he did not drop off the wall";
    EXPECT_LT(feet.z, 9.0f) << "he came to its edge";
    EXPECT_EQ(sentry->GetComponent<Animator>()->currentState(), "CombateMode") << "and stands on guard there";
}

TEST_F(CharactersTest, AnArcherHitsAPlayerStandingTwentyMetresOffAboutEveryThreeSeconds)
{
    Place("ArcherMan", {0, 0, 20}, 180.0f);
    ASSERT_TRUE(StepUntil(8.0f, [&] { return player->hitPoints < 100.0f; })) << "no arrow struck";
    const float arrowDamage = 100.0f - player->hitPoints;
    EXPECT_GE(arrowDamage, 15.0f);
    EXPECT_LE(arrowDamage, 25.0f);
    EXPECT_TRUE(Holds(player->transform(), "Enemy Arrow(Clone)")) << "the arrow sticks in the player's body";

    const float before = player->hitPoints;
    Step(static_cast<int>(9.0f / Frame));
    const float arrows = (before - player->hitPoints) / arrowDamage;
    EXPECT_GE(arrows, 2.0f);
    EXPECT_LE(arrows, 4.0f);
}

TEST_F(CharactersTest, ThePlayersArrowsTakeMostFromTheHeadAndLeastFromTheLegs)
{
    struct Case {
        const char* part;
        float left;  // hit points after one full-draw arrow of 70
    };
    float x = -6.0f;
    for (const Case& c : {Case {"Hips/Body/Head/Head Hit", 0.0f}, Case {"Hips/Body/Torso Hit", 30.0f},
             Case {"Hips/Legs Hit", 47.5f}}) {
        SCOPED_TRACE(c.part);
        // Beyond the distance at which he would come for the player, so he stands still to be shot.
        CharacterDamage* soldier = Place("SwordMan", {x, 0, 30}, 0.0f);
        x += 6.0f;
        Step();
        Shoot(PartAt(soldier, c.part));
        EXPECT_FLOAT_EQ(soldier->hitPoints, c.left);
    }
}

TEST_F(CharactersTest, ASwordKillPaysFallsWithoutCountingAndTheBodyLetsThePlayerThrough)
{
    CharacterDamage* soldier = Place("SwordMan", {0, 0, 1.8f}, 180.0f);
    Step();
    const int coins = mission->PlayerCoin;
    WeaponBehavior* sword = weapons->weaponBehaviors[9].get();
    ASSERT_NE(sword, nullptr);
    weapons->CurrentWeaponBehaviorComponent = sword;
    sword->damageAmt = sword->damage;
    const Vector3 eyes = player->mainCamTransform()->position();
    const Vector3 toChest = (PartAt(soldier, "Hips/Body/Torso Hit") - eyes).normalized();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(eyes, toChest, hit, 3.0f, ~((1 << 2) | (1 << 11))));
    WeaponBehavior::characterHit(*sword, hit, toChest);

    EXPECT_LE(soldier->hitPoints, 0.0f) << "a blade's blow on a soldier kills";
    EXPECT_EQ(mission->PlayerCoin, coins + 50);
    EXPECT_EQ(mission->EnemyCounter, 0) << "only deer count";
    Step(static_cast<int>(2.0f / Frame));
    EXPECT_EQ(soldier->GetComponent<Animator>()->GetInteger("OpponentController"), 13);
    EXPECT_LT(PartAt(soldier, "Hips/Body/Head/Head Hit").y, Field.y + 0.5f) << "he lies on the ground";

    const float start = player->transform()->position().z;
    TouchControls::SetButton("Forward", true);
    Step(static_cast<int>(1.5f / Frame));
    TouchControls::SetButton("Forward", false);
    EXPECT_GT(player->transform()->position().z, soldier->transform()->position().z + 1.5f)
        << "walked over the body from " << start;
}

TEST_F(CharactersTest, ASwordManKilledAtArmsLengthBeforeAWallNeitherLiftsNorSinksThePlayerNorLetsHimIntoIt)
{
    GameObject* wall = GameObject::Create("Wall");
    wall->transform()->SetPosition(Field + Vector3 {0.0f, 2.0f, 2.0f});
    wall->AddComponent<BoxCollider>()->size = {6.0f, 4.0f, 1.0f};
    CharacterDamage* soldier = Place("SwordMan", {0, 0, 0.9f}, 180.0f);
    Step(2);
    soldier->ApplyDamage(1000.0f, Vector3::forward(), player->transform()->position(), nullptr, true, false);
    // He falls between the player and the wall, and the player presses on over him.
    TouchControls::SetButton("Forward", true);
    float lowest = PlayerFeet().y, highest = PlayerFeet().y, farthest = PlayerFeet().z;
    for (int i = 0; i < static_cast<int>(5.0f / Frame); ++i) {
        Step();
        lowest = std::min(lowest, PlayerFeet().y);
        highest = std::max(highest, PlayerFeet().y);
        farthest = std::max(farthest, PlayerFeet().z);
    }
    TouchControls::SetButton("Forward", false);
    EXPECT_GT(lowest, Field.y - 0.03f) << "sunk into the ground";
    EXPECT_LT(highest, Field.y + 0.05f) << "lifted by the body";
    EXPECT_LE(farthest, Field.z + 1.5f - 0.4f + 0.02f) << "into the wall";
    EXPECT_GT(farthest, Field.z + 1.0f) << "over the body up to the wall";
}

TEST_F(CharactersTest, ADeerDiesToTwoBodyArrowsOrOneInTheHeadAndItsDeathStartlesTheHerd)
{
    CharacterDamage* shotTwice = Place("Deer", {-4, 0, 40}, 90.0f);
    CharacterDamage* herdMate = Place("Deer", {-10, 0, 46}, 90.0f);
    CharacterDamage* headShot = Place("Deer", {20, 0, 40}, 270.0f);
    Step(10);
    const int coins = mission->PlayerCoin;

    Shoot(PartAt(shotTwice, ""));
    EXPECT_GT(shotTwice->hitPoints, 0.0f) << "one body arrow leaves it standing";
    Shoot(PartAt(headShot, "Body/Neck/Head/Head Hit"));
    EXPECT_LE(headShot->hitPoints, 0.0f) << "one arrow in the head kills";
    EXPECT_EQ(herdMate->GetComponent<DeerController>()->ArcherAction, DeerAction::Idle)
        << "too far to hear it";
    Shoot(PartAt(shotTwice, ""));
    EXPECT_LE(shotTwice->hitPoints, 0.0f) << "the second body arrow kills";
    EXPECT_EQ(mission->EnemyCounter, 2);
    EXPECT_EQ(mission->PlayerCoin, coins + 200);

    const Vector3 grazing = herdMate->transform()->position();
    Step(60);
    EXPECT_EQ(herdMate->GetComponent<DeerController>()->ArcherAction, DeerAction::Run);
    EXPECT_GT(Vector3::Distance(herdMate->transform()->position(), grazing), 1.5f) << "it bolts";
}

TEST_F(CharactersTest, AVillagerThePlayerHurtsCriesOutAndTheVillagersAroundHimRun)
{
    CharacterDamage* hurt = Place("Villager", {-3, 0, 10}, 0.0f);
    CharacterDamage* near = Place("Villager", {4, 0, 12}, 0.0f);
    Step(10);
    auto* hurtVillager = hurt->GetComponent<VillagerController>();
    ASSERT_EQ(hurtVillager->VillagerAction, VillagerAction::Walk);

    Shoot(PartAt(hurt, "Hips/Body/Torso Hit"));
    EXPECT_FLOAT_EQ(hurt->hitPoints, 30.0f);
    EXPECT_FLOAT_EQ(hurtVillager->Health->value, 30.0f) << "his health bar shows the blow";
    EXPECT_EQ(near->GetComponent<VillagerController>()->VillagerAction, VillagerAction::Run);
    Step(30);
    EXPECT_EQ(hurtVillager->VillagerAction, VillagerAction::Run) << "after the blow he runs too";
}

TEST_F(CharactersTest, TheGuardBeatsThePrisonerToDeathAndTheMissionFails)
{
    // Far enough off that the guard minds only the prisoner in front of him.
    CharacterDamage* prisoner = Place("BeatenPrisoner", {0, 0, 40}, 180.0f);
    CharacterDamage* guard = Place("SwordMan", {0, 0, 41.3f}, 180.0f);
    guard->GetComponent<OpponentController>()->ArcherAction = SoldierAction::SwordSwingRight;
    prisoner->hitPoints = 30.0f;
    ASSERT_EQ(prisoner->gameObject()->name, "Villager Mazloom Prisoners Beaten");

    ASSERT_TRUE(StepUntil(12.0f, [&] { return prisoner->hitPoints <= 0.0f; })) << "the blows do not land";
    EXPECT_TRUE(mission->LevelFailedPanel->activeSelf());
    EXPECT_FLOAT_EQ(guard->hitPoints, 100.0f) << "the guard's own sword never hurts him";
}

TEST_F(CharactersTest, EveryKindOfBodyLiesOnTheGroundWhereItFellArrowsAndAll)
{
    struct Case {
        const char* prefab;
        const char* head;
        const char* shot;  // an arrow stays in it from before the death
    };
    // The prisoner's death switches his foot box off, the deer's its body box; an arrow low in the
    // legs rides on the falling body by its feet.
    for (const Case& c : {Case {"BeatenPrisoner", "Hips/Body/Head/Head Hit", "Hips/Legs Hit"},
             Case {"Villager", "Hips/Body/Head/Head Hit", "Hips/Legs Hit"},
             Case {"SwordMan", "Hips/Body/Head/Head Hit", "Hips/Legs Hit"},
             Case {"Deer", "Body/Neck/Head/Head Hit", ""}}) {
        SCOPED_TRACE(c.prefab);
        Launch();
        // Beyond the distance at which a soldier would come for the player.
        CharacterDamage* body = Place(c.prefab, {0, 0, 30}, 180.0f);
        Step(10);
        Shoot(PartAt(body, c.shot) - Vector3 {0.0f, 0.3f, 0.0f});
        const Vector3 fell = body->transform()->position();
        body->ApplyDamage(1000.0f, Vector3::forward(), player->transform()->position(), nullptr, true, false);
        Step(static_cast<int>(3.0f / Frame));
        EXPECT_NEAR(body->transform()->position().y, Field.y, 0.03f) << "the feet stay on the ground";
        EXPECT_LT(Flat(body->transform()->position(), fell), 0.3f) << "and where it fell";
        const float head = PartAt(body, c.head).y - Field.y;
        EXPECT_GT(head, 0.0f) << "not sunk into it";
        EXPECT_LT(head, 0.5f) << "lying down";
    }
}

TEST_F(CharactersTest, EveryCharacterOfTheLevelFilesStandsAloneWithPathsThatStayAndKnowsThePlayer)
{
    // The played level's parts leave its root; level 1 places no characters.
    Launch(1);
    for (size_t level = 1; level < mission->LevelEnvironments.size(); ++level) {
        GameObject* root = mission->LevelEnvironments[level].get();
        if (!root) continue;
        for (CharacterDamage* character : root->GetComponentsInChildren<CharacterDamage>(true)) {
            const std::string where = "level " + std::to_string(level) + ", " + character->gameObject()->name
                + " (see assets/prefabs/characters/README.md)";
            SCOPED_TRACE(where);
            // A villager's alarm and a prisoner's beating look for the tag at the top of a hierarchy.
            if (character->IsVillager && !character->IsOpponent) {
                EXPECT_EQ(character->transform()->parent(), root->transform())
                    << "a direct child of the level";
            }
            std::vector<Ref<WaypointPath>> paths;
            if (auto* soldier = character->GetComponent<OpponentController>()) {
                paths = soldier->WaypointsContainer;
                // Without the weapons a sword blow is not the kill it should be.
                EXPECT_TRUE(character->PlayerWeaponsComponent) << "PlayerWeaponsComponent";
                EXPECT_TRUE(soldier->FPSPlayerInstance) << "FPSPlayerInstance";
                if (soldier->OpponentCategory == OpponentController::OpponentType::ArcherMan) {
                    EXPECT_TRUE(soldier->FireTarget) << "FireTarget";
                }
                const int home = soldier->WaypointsContainerIndex;
                EXPECT_TRUE(home >= 0 && home < static_cast<int>(paths.size())) << "home path " << home;
            }
            if (auto* deer = character->GetComponent<DeerController>()) {
                paths = deer->WaypointsContainer;
                EXPECT_GE(paths.size(), 4u) << "the pursuit path and three of its own";
            }
            if (character->IsOpponent || character->IsDeer) {
                ASSERT_FALSE(paths.empty());
                EXPECT_TRUE(paths[0] && paths[0]->GetComponent<PursuitPoint>())
                    << "element 0 follows the player";
            }
            for (const Ref<WaypointPath>& path : paths) {
                EXPECT_TRUE(path) << "a path left empty";
                if (path) {
                    EXPECT_FALSE(path->transform()->IsChildOf(character->transform())) << path->name();
                }
            }
        }
    }
}

TEST_F(CharactersTest, ACharacterWhoFallsOutOfTheWorldDiesOfItAndALostVillagerFailsTheEscort)
{
    struct Case {
        int level;
        const char* prefab;
        bool fails;  // any villager's death fails the escorts
    };
    for (const Case& c : {Case {9, "SwordMan", false}, Case {12, "Villager", true}}) {
        SCOPED_TRACE(c.prefab);
        Launch(c.level);
        // Beyond the distance at which a soldier would come for the player.
        CharacterDamage* character = Place(c.prefab, {0, 0, 40}, 180.0f);
        Step(10);
        const int coins = mission->PlayerCoin;
        ASSERT_GT(character->hitPoints, 0.0f);
        // Through a gap in the ground, far under the whole level.
        if (auto* agent = character->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
        character->transform()->SetPosition(Field + Vector3 {0.0f, -400.0f, 40.0f});
        // The escort's failure follows a villager's death by 3 s.
        Step(static_cast<int>(4.0f / Frame));
        EXPECT_LE(character->hitPoints, 0.0f);
        EXPECT_EQ(mission->PlayerCoin, coins + (character->IsOpponent ? 50 : 0)) << "paid as any kill";
        EXPECT_EQ(mission->LevelFailedPanel->activeSelf(), c.fails);
    }
}

}  // namespace
