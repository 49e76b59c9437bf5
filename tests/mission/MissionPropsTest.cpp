// The props that missions place: the health refill, the map pickup and the opponent waves.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "mission/ActivateOpponents.h"
#include "mission/HealthRefill.h"
#include "mission/MapPickup.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Debug.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "player/FPSPlayer.h"

namespace {

// Audio goes in after the engine's own set-up and comes out after its teardown. The objects of a
// test are therefore torn down while an audio backend is still installed. The null backend also
// keeps the record of plays that a test can read through Audio::Recorder().
class MissionPropsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Audio::Install(AudioBackendKind::Null);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Audio::Shutdown();
    }
};

struct RefillScene {
    HealthRefill* refill = nullptr;
    Slider* bar = nullptr;
    Text* label = nullptr;
    GameObject* continueButton = nullptr;
    FPSPlayer* player = nullptr;
    Slider* healthBar = nullptr;
};

// All references are wired between BeginConstruction and EndConstruction, so the refill has its
// bar, label, button and player by the time construction ends. The returned pointers are plain
// handles to objects made in the World, with no ownership.
RefillScene BuildRefill()
{
    World::Get().BeginConstruction();
    RefillScene scene;
    GameObject* manager = GameObject::Create("ScriptManager");
    scene.refill = manager->AddComponent<HealthRefill>();
    scene.bar = GameObject::Create("Bar")->AddComponent<Slider>();
    scene.bar->maxValue = 100.0f;
    scene.bar->wholeNumbers = true;
    scene.label = GameObject::Create("Value")->AddComponent<Text>();
    scene.continueButton = GameObject::Create("Continue");
    scene.continueButton->SetActive(false);
    GameObject* playerObject = GameObject::Create("FPS Player");
    scene.player = playerObject->AddComponent<FPSPlayer>();
    scene.healthBar = GameObject::Create("Health")->AddComponent<Slider>();
    scene.healthBar->maxValue = 100.0f;
    scene.player->PlayerHealthSlider = scene.healthBar;
    scene.refill->TransactionalSlider = scene.bar;
    scene.refill->SliderValueText = scene.label;
    scene.refill->ContinueButton = scene.continueButton;
    scene.refill->FPSPlayerInstance = scene.player;
    World::Get().EndConstruction();
    return scene;
}

TEST_F(MissionPropsTest, RefillRisesOneStepEveryThirtiethOfASecondAndHealsAtOneHundred)
{
    RefillScene scene = BuildRefill();
    // A frame of zero length lets the components set themselves up without giving the refill any
    // time to advance.
    Step(1, 0.0f);
    EXPECT_EQ(scene.label->text, "0 % ");
    scene.player->hitPoints = 20.0f;
    scene.refill->StartTransaction = true;
    // Frames of 0.031 s: exactly one step each, as the refill takes at most one a frame.
    Step(1, 0.031f);
    EXPECT_EQ(scene.label->text, "1 % ");
    // One step is already done, so these 98 bring the bar to 99, where the Continue button must
    // still be hidden. The single step after them is the hundredth, which shows the button and
    // heals.
    Step(98, 0.031f);
    EXPECT_FALSE(scene.continueButton->activeSelf());
    Step(1, 0.031f);
    EXPECT_EQ(scene.label->text, "100 % ");
    EXPECT_TRUE(scene.continueButton->activeSelf());
    EXPECT_FLOAT_EQ(scene.player->hitPoints, 100.0f);
    EXPECT_FLOAT_EQ(scene.healthBar->value, 100.0f);
    EXPECT_FALSE(scene.refill->enabled()) << "a full refill is spent for the mission";

    // A second start in the same mission does nothing.
    scene.player->hitPoints = 50.0f;
    // The hit points were lowered to 50 first, because a second heal could not be told from the
    // first with the player still at 100.
    scene.refill->StartTransaction = true;
    Step(60, 0.031f);
    EXPECT_FLOAT_EQ(scene.player->hitPoints, 50.0f);
}

TEST_F(MissionPropsTest, MapWithoutASoundIsStillRemovedAndLogged)
{
    GameObject* map = GameObject::Create("Map_Pickup(Clone)");
    map->tag = "Usable";
    auto* pickup = map->AddComponent<MapPickup>();
    Step(1);
    // The Ref reads as empty once its object is destroyed, which the raw pointer could not show.
    Ref<GameObject> handle = map;
    LogCapture log;
    // The pickup gets a null argument and has no sound set. It must still log and remove itself,
    // and the recorder must hold no play.
    pickup->PickUpItem(nullptr);
    Step(1);
    EXPECT_TRUE(log.Contains("Map Activated"));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Audio::Recorder()->Plays().empty());
}

// The two cases cover no delay and a real one. At 1/60 s a frame, 29 frames make about 0.483 s,
// short of 0.5, and two more make about 0.517 s, just past it.
TEST_F(MissionPropsTest, OpponentsComeOnAfterTheirDelayAsTopLevelObjects)
{
    struct Case {
        float delay;
        int framesBefore;  // frames at 1/60 s that must pass with the group still off
    };
    for (Case c : {Case {0.0f, 0}, Case {0.5f, 29}}) {
        World::Get().Reset();
        World::Get().BeginConstruction();
        GameObject* group = GameObject::Create("Wave");
        group->SetActive(false);
        GameObject* soldier = GameObject::Create("Sword Man", group);
        // The soldier stands 1 from the group and the group is then moved to 10, so his world x is
        // 11. He must keep it when he loses his parent.
        soldier->transform()->SetLocalPosition({1, 0, 0});
        group->transform()->SetPosition({10, 0, 0});
        auto* activator = GameObject::Create("Activator")->AddComponent<ActivateOpponents>();
        activator->Opponents = group;
        activator->Activationdelay = c.delay;
        World::Get().EndConstruction();

        Step(c.framesBefore);
        EXPECT_FALSE(group->activeSelf()) << c.delay;
        Step(2);
        EXPECT_TRUE(group->activeSelf()) << c.delay;
        EXPECT_EQ(soldier->transform()->parent(), nullptr);
        EXPECT_NEAR(soldier->transform()->position().x, 11.0f, 1e-4f);
    }
}

}  // namespace
