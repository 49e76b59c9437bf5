// The rest spot: the player's use action on the campfire opens the health-refill panel, the bar
// fills and heals the player, and the fire serves only once.
#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "mission/RestSpot.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/kit/InputControl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace {

// Level 10 with a campfire a step in front of the player: the rest spot on the fire's root, the
// usable collider on its logs, and a refill bar on the panel.
class RestSpotTest : public MissionFixture {
protected:
    void SetUp() override
    {
        MissionFixture::SetUp();
        Physics::Install();
        Input::InstallFrameHook();
        TouchControls::Reset();
        refill = scene.manager->GetComponent<HealthRefill>();
        refill->TransactionalSlider
            = GameObject::Create("Bar", scene.transactionalPanel)->AddComponent<Slider>();
        refill->TransactionalSlider->maxValue = 100.0f;
        refill->ContinueButton = GameObject::Create("Continue", scene.transactionalPanel);
        refill->ContinueButton->SetActive(false);
        player = scene.hero->GetComponent<FPSPlayer>();
        refill->FPSPlayerInstance = player;
        player->input = scene.hero->AddComponent<InputControl>();
        StartLevel(10);

        Transform* eyes = scene.hero->transform();
        GameObject* campfire = GameObject::Create("Campfire");
        campfire->transform()->SetPosition(eyes->position() + eyes->forward() * 1.5f);
        GameObject* logs = GameObject::Create("Logs", campfire);
        logs->tag = "Usable";
        logs->AddComponent<BoxCollider>();
        spot = campfire->AddComponent<RestSpot>();
        Step();
    }
    void TearDown() override
    {
        TouchControls::Reset();
        MissionFixture::TearDown();
    }
    void Use()
    {
        TouchControls::PressButton("Use");
        Step(3);
    }

    HealthRefill* refill = nullptr;
    FPSPlayer* player = nullptr;
    RestSpot* spot = nullptr;
};

TEST_F(RestSpotTest, UsingTheFireOpensTheRefillWhichHealsAndItServesOnce)
{
    player->hitPoints = 35.0f;
    Use();
    EXPECT_TRUE(spot->Used);
    EXPECT_TRUE(scene.transactionalPanel->activeSelf());
    EXPECT_TRUE(refill->StartTransaction);
    RunFor(3.5f);
    EXPECT_FLOAT_EQ(player->hitPoints, 100.0f);
    EXPECT_TRUE(refill->ContinueButton->activeSelf());

    scene.mission->AllButtonsFunc("Continue");
    EXPECT_FALSE(scene.transactionalPanel->activeSelf());
    Use();
    EXPECT_FALSE(scene.transactionalPanel->activeSelf()) << "the fire has served";
    EXPECT_FALSE(refill->StartTransaction);
}

}  // namespace
