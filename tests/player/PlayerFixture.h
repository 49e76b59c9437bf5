// A clean engine for each player test: recorded sound with the player's clips, an empty
// preference store, touch controls at rest, physics at its defaults, a fixed random seed and
// level 1, and the player's world built and through its first frame.
#pragma once
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "PlayerScene.h"
#include "menu/MainMenue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Random.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"

class PlayerFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Audio::Install(AudioBackendKind::Null);
        for (const char* clip : {"PainSmall", "PainBig", "Drowning", "Death", "DeathDrown", "SwordBlock",
                 "Landing_Dirt", "Landing_Wood", "Landing_Stone", "Footstep_Dirt", "Footstep_Wood",
                 "SwimStart", "WaterSplash", "HitMarker"})
            AudioLibrary::Main().Add(std::make_shared<AudioClip>(clip, std::vector<float>(441, 0.0f)));
        PlayerPrefs::DeleteAll();
        Input::InstallFrameHook();
        Input::Reset();
        TouchControls::Reset();
        Physics::Install();
        Physics::RestoreDefaults();
        Random::InitState(7);
        MainMenue::LevelNo = 1;
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        Audio::Shutdown();
        TouchControls::Reset();
        PlayerPrefs::DeleteAll();
        Physics::RestoreDefaults();
    }

    // Builds the player's world and runs its first frame.
    void BuildScene(Vector3 feet = {0, 0, 0}, int slot = 8)
    {
        scene = PlayerScene::Build(feet, slot);
        Step();
        Recorder().ClearPlays();
    }

    static NullAudioBackend& Recorder() { return *Audio::Recorder(); }
    static int TimesPlayed(const std::string& clip)
    {
        int count = 0;
        for (const PlayRecord& play : Recorder().Plays()) count += play.clip == clip ? 1 : 0;
        return count;
    }
    Vector3 Feet() const { return scene.player->transform()->position() - Vector3(0, 1.0f, 0); }

    PlayerScene scene;
};
