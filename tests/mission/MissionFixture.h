// A clean engine, an empty preference store, the menu's statics at their launch values and the
// recording sound backend, with the smallest gameplay scene built and ready for its first frame.
#pragma once
#include "EngineFixture.h"
#include "MissionScene.h"
#include "menu/MainMenue.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/prefs/PlayerPrefs.h"

class MissionFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        PlayerPrefs::DeleteAll();
        MainMenue::LevelNo = 1;
        MainMenue::Index = 1;
        Audio::Install(AudioBackendKind::Null);
        for (const char* clip : {MissionScene::Click, MissionScene::Tick})
            AudioLibrary::Main().Add(std::make_shared<AudioClip>(clip, std::vector<float>(441, 0.1f)));
        scene = MissionScene::Build();
    }
    void TearDown() override
    {
        World::Get().sceneLoader = nullptr;
        EngineFixture::TearDown();
        Audio::Shutdown();
        PlayerPrefs::DeleteAll();
    }

    // Runs the mission's set-up at this level.
    void StartLevel(int level)
    {
        MainMenue::LevelNo = level;
        Step();
    }

    // How often a clip has been played since the test began.
    static int Plays(const std::string& clip)
    {
        int count = 0;
        for (const PlayRecord& play : Audio::Recorder()->Plays()) count += play.clip == clip ? 1 : 0;
        return count;
    }

    MissionScene scene;
};
