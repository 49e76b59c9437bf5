// The player's health: which pain sound a hit plays, the read-outs and their colours, the
// blocked blow, death and the fade to the failure panel, healing, and the start-up wiring.
#include <gtest/gtest.h>

#include "PlayerFixture.h"
#include "platform/kit/NPCRegistry.h"

namespace {

// Drives the player's health by calling ApplyDamage and HealPlayer directly, then looks at what
// comes out: recorded sounds, labels and bar, the pain overlay, the camera's turn and the failure
// screens. Most results are there when the call returns, so many tests run no frame between a blow
// and its checks. That also means the hit timer stands still, and a test that wants another pain
// sound in the same frame has to wind it back. Blocking needs a frame first, for the held zoom
// control to take effect.
class FPSPlayerTest : public PlayerFixture {
protected:
    void SetUp() override
    {
        PlayerFixture::SetUp();
        BuildScene();
    }

    // Raises the sword into the block stance facing +Z, the attacker's side chosen by the test.
    void RaiseSword()
    {
        scene.weapons->currentWeapon = 9;
        scene.weapons->CurrentWeaponBehaviorComponent = scene.sword;
        scene.sword->raised = true;
        // The sword has to be the current weapon, raised and active before the frame in which the
        // held control is read, or the player would not be zoomed afterwards.
        scene.sword->gameObject()->SetActive(true);
        TouchControls::SetButton("Zoom", true);
        Step();
        ASSERT_TRUE(scene.fps->zoomed);
    }

    // The offset is in world axes and the player faces +Z, so a positive z puts the attacker in
    // front of him and a negative one behind.
    Transform* Attacker(Vector3 offset)
    {
        GameObject* attacker = GameObject::Create("Sword Man");
        attacker->transform()->SetPosition(scene.player->transform()->position() + offset);
        return attacker->transform();
    }
};

// Two limits are tried from both sides. A hit of 30 is still small and 30.5 is big; a hit of 20 on
// 60 leaves 40 and is small, while 25 leaves 35 and is big although the blow itself is light.
TEST_F(FPSPlayerTest, BigPainSoundForHeavyHitsAndForHitsThatLeaveLittleHealth)
{
    struct Case {
        float health, damage;
        const char* sound;
    };
    for (Case c : {Case {100, 30, "PainSmall"}, Case {100, 30.5f, "PainBig"}, Case {60, 25, "PainBig"},
             Case {60, 20, "PainSmall"}}) {
        SCOPED_TRACE(testing::Message() << c.health << " hit by " << c.damage);
        scene.fps->hitPoints = c.health;
        // The cases share one frame, so without this the previous hit would silence the next one's
        // sound.
        scene.fps->gotHitTimer = -1.0f;
        Recorder().ClearPlays();
        scene.fps->ApplyDamage(c.damage, nullptr, false);
        ASSERT_EQ(Recorder().Plays().size(), 1u);
        EXPECT_EQ(Recorder().Plays()[0].clip, c.sound);
    }
}

TEST_F(FPSPlayerTest, PainSoundsPlayAtTheEffectsVolumeAndNotTwiceInQuickSuccession)
{
    PlayerPrefs::SetFloat("Sound", 0.3f);
    scene.fps->ApplyDamage(5, nullptr, false);
    scene.fps->ApplyDamage(5, nullptr, false);
    ASSERT_EQ(TimesPlayed("PainSmall"), 1) << "the second comes within half a second";
    EXPECT_FLOAT_EQ(Recorder().Plays()[0].volume, 0.3f);
    // Longer than the half second in which a repeated hit stays silent, so the third hit is heard.
    RunFor(0.8f);
    scene.fps->ApplyDamage(5, nullptr, false);
    EXPECT_EQ(TimesPlayed("PainSmall"), 2);
}

// Halves round to the even neighbour: 25.5 shows as 26, but 40.5 shows as 40 and 42.5 as 42. The
// colour goes by the health before rounding, which is why 40 appears once in yellow, for exactly
// 40, and once in the normal colour, for 40.5.
TEST_F(FPSPlayerTest, HealthShowsRoundedWithWarningColours)
{
    struct Case {
        float damage;
        int shown;
        Color colour;
    };
    for (Case c : {Case {75, 25, Color::red()}, Case {74.5f, 26, Color::yellow()},
             Case {60, 40, Color::yellow()}, Case {59.5f, 40, PlayerScene::NormalHealthColor},
             Case {57.5f, 42, PlayerScene::NormalHealthColor}}) {
        SCOPED_TRACE(100 - c.damage);
        scene.fps->hitPoints = 100;
        scene.fps->ApplyDamage(c.damage, nullptr, false);
        EXPECT_EQ(scene.healthLabel->text, std::to_string(c.shown));
        EXPECT_EQ(scene.readoutShadow->healthGui, static_cast<float>(c.shown));
        EXPECT_EQ(scene.healthBar->value, static_cast<float>(c.shown));
        EXPECT_EQ(scene.healthLabel->color, c.colour);
    }
}

TEST_F(FPSPlayerTest, OneHitPointLeftLivesAndLessDies)
{
    scene.fps->hitPoints = 10;
    scene.fps->ApplyDamage(9, nullptr, false);
    EXPECT_EQ(scene.healthBar->value, 1.0f);
    EXPECT_FALSE(scene.fade->activeSelf()) << "alive at exactly 1";

    scene.fps->ApplyDamage(0.01f, nullptr, false);
    // Health itself keeps its fraction at death; the zero is put into the read-outs alone, so the
    // two differ here.
    EXPECT_NEAR(scene.fps->hitPoints, 0.99f, 1e-5f);
    EXPECT_EQ(scene.healthBar->value, 0.0f) << "death empties the bar";
    EXPECT_EQ(scene.readout->healthGui, 0.0f);
    EXPECT_TRUE(scene.fade->activeSelf());
    EXPECT_EQ(TimesPlayed("Death"), 1);
}

TEST_F(FPSPlayerTest, AHitOnTheDeadOnlyClampsHealthWhenNotShownBelowZero)
{
    scene.fps->showHpUnderZero = false;
    // The killing blow takes 100 down to -50 and leaves it there, even with the setting off. It is
    // the next hit that brings the value up to 0.
    scene.fps->ApplyDamage(150, nullptr, false);
    ASSERT_LT(scene.fps->hitPoints, 0.0f);
    Recorder().ClearPlays();
    // The first blow left the overlay on and the timer running. Both are put back so that a dark
    // overlay and silence below can be credited to the player being dead.
    scene.pain->SetActive(false);
    scene.fps->gotHitTimer = -1.0f;
    const Quaternion view = scene.camera->transform()->localRotation();

    scene.fps->ApplyDamage(20, nullptr, false);
    EXPECT_EQ(scene.fps->hitPoints, 0.0f);
    EXPECT_TRUE(Recorder().Plays().empty()) << "no pain sound and no second death sound";
    EXPECT_FALSE(scene.pain->activeSelf());
    EXPECT_EQ(scene.camera->transform()->localRotation(), view);
}

TEST_F(FPSPlayerTest, AnInvulnerablePlayerIsStillShakenAndHurtButKeepsHisHealth)
{
    scene.fps->invulnerable = true;
    const Quaternion view = scene.camera->transform()->localRotation();
    scene.fps->ApplyDamage(20, nullptr, false);
    EXPECT_EQ(scene.fps->hitPoints, 100.0f);
    EXPECT_EQ(scene.readout->healthGui, 100.0f);
    EXPECT_TRUE(scene.pain->activeSelf());
    EXPECT_EQ(TimesPlayed("PainSmall"), 1);
    EXPECT_GT(Quaternion::Angle(view, scene.camera->transform()->localRotation()), 1.0f);
}

TEST_F(FPSPlayerTest, ABlowFromInFrontOnTheRaisedSwordIsBlocked)
{
    RaiseSword();
    const Quaternion view = scene.camera->transform()->localRotation();
    // The attacker stands about 8.5 degrees off the line of sight, and the last argument marks the
    // blow as melee. A quarter of 40 is 10, hence 90 left.
    scene.fps->ApplyDamage(40, Attacker({0.3f, 0, 2}), true);
    EXPECT_FLOAT_EQ(scene.fps->hitPoints, 90.0f) << "a quarter of the blow";
    EXPECT_FALSE(scene.pain->activeSelf());
    EXPECT_EQ(TimesPlayed("SwordBlock"), 1);
    EXPECT_EQ(TimesPlayed("PainSmall") + TimesPlayed("PainBig"), 0);
    // The jolt of a blocked blow is the gentlest: 2.5 % of the way to a turn of at most about 141°.
    const float kick = Quaternion::Angle(view, scene.camera->transform()->localRotation());
    // 2.5 % of 141 degrees is about 3.5, so the upper limit of 4 leaves a little room.
    EXPECT_GT(kick, 0.0f);
    EXPECT_LT(kick, 4.0f);
}

// The cases break one condition of the block at a time, and the full 40 gets through. The arrow
// comes from the front on a resting sword, so it is onlyBlockMelee that lets it pass.
TEST_F(FPSPlayerTest, TheBlockDoesNotHoldFromBehindInMidStrokeOrAgainstArrowsWhenOnlyForBlades)
{
    struct Case {
        const char* what;
        Vector3 from;
        bool midStroke, arrow, onlyMelee;
    };
    for (Case c :
        {Case {"behind", {0, 0, -2}, false, false, false}, Case {"mid-stroke", {0, 0, 2}, true, false, false},
            Case {"arrow", {0, 0, 2}, false, true, true}}) {
        SCOPED_TRACE(c.what);
        RaiseSword();
        scene.fps->hitPoints = 100;
        scene.fps->gotHitTimer = -1.0f;
        scene.sword->onlyBlockMelee = c.onlyMelee;
        // Set after RaiseSword, which moves the clock on by a frame. A stroke begun 0.1 s ago is
        // still under way; -1000 is long over.
        scene.sword->shootStartTime = c.midStroke ? Time::time - 0.1f : -1000.0f;
        scene.fps->ApplyDamage(40, Attacker(c.from), !c.arrow);
        EXPECT_FLOAT_EQ(scene.fps->hitPoints, 60.0f);
        EXPECT_TRUE(scene.pain->activeSelf());
        scene.pain->SetActive(false);
    }
}

TEST_F(FPSPlayerTest, DeathWhileDrowningFadesToBlackThenFailsTheMissionThenClearsTheScreen)
{
    scene.walker->drowning = true;
    scene.fps->ApplyDamage(200, nullptr, false);
    EXPECT_EQ(TimesPlayed("DeathDrown"), 1);
    EXPECT_EQ(TimesPlayed("Death"), 0);
    EXPECT_EQ(scene.walker->inputX, 0.0f);
    EXPECT_TRUE(scene.walker->cancelSprint);

    // The counts close in on each change from both sides, at 60 frames a second: the screen is
    // black between frames 70 and 73, the panel appears between 73 and 80, and the fade goes
    // between 130 and 134.
    Step(70);  // 1.17 s
    EXPECT_LT(scene.screenFade->shownAlpha(), 1.0f);
    Step(3);  // 1.22 s
    EXPECT_EQ(scene.screenFade->shownAlpha(), 1.0f);
    EXPECT_FALSE(scene.failedPanel->activeSelf());
    Step(7);  // 1.33 s
    EXPECT_TRUE(scene.failedPanel->activeSelf());
    Step(50);  // 2.17 s
    EXPECT_TRUE(scene.fade->activeSelf());
    Step(4);  // 2.23 s
    EXPECT_FALSE(scene.fade->activeSelf());
}

TEST_F(FPSPlayerTest, HealingStopsAtTheMaximumAndTheDeadAreNotHealed)
{
    scene.fps->hitPoints = 190;
    // 190 + 25 would be 215, and the maximum of 200 cuts it off. The hunger below then starts from
    // 200 and leaves 170.
    scene.fps->HealPlayer(25, false);
    EXPECT_EQ(scene.fps->hitPoints, scene.fps->maximumHitPoints);
    EXPECT_EQ(scene.healthBar->value, 200.0f);

    scene.fps->HealPlayer(-30, true);  // hunger
    EXPECT_EQ(scene.fps->hitPoints, 170.0f);
    EXPECT_FALSE(scene.pain->activeSelf()) << "hunger is not a blow";

    // Anything under 1 counts as dead, so half a point is enough to refuse the healing.
    scene.fps->hitPoints = 0.5f;
    scene.fps->HealPlayer(50, false);
    EXPECT_EQ(scene.fps->hitPoints, 0.5f);
}

TEST_F(FPSPlayerTest, StartUpFindsTheMissionAndShowsRoundedHealthOnTheBar)
{
    // The world that SetUp built has already had its first frame, in which the wiring happens. A
    // new one is built so that the preference, the wave objects and the odd health are in place
    // before that frame runs.
    World::Get().Reset();
    PlayerPrefs::SetInt("Game Type", 2);
    scene = PlayerScene::Build();
    GameObject* waves = GameObject::Create("Waves");
    waves->SetActive(false);
    scene.fps->waveUiObjs = {waves};
    scene.fps->hitPoints = 74.5f;
    Step();
    EXPECT_EQ(scene.fps->PlayModeInstance.get(), scene.mission);
    EXPECT_EQ(scene.walker->PlayModeInstance.get(), scene.mission);
    EXPECT_EQ(scene.healthBar->value, 74.0f) << "halves go to the even neighbour";
    EXPECT_NE(scene.fps->NPCRegistryComponent.get(), nullptr);
    EXPECT_TRUE(waves->activeSelf());
    EXPECT_EQ(scene.fps->PainColor, Color(0.8f, 0.0f, 0.0f, 0.4f)) << "the overlay's own colour";
}

}  // namespace
