// A clean engine, an empty preference store and the menu's statics at their launch values,
// with the smallest gameplay scene built and ready for its first frame.
#pragma once
#include "EngineFixture.h"
#include "MissionScene.h"
#include "menu/MainMenue.h"
#include "platform/prefs/PlayerPrefs.h"

class MissionFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        PlayerPrefs::DeleteAll();
        MainMenue::LevelNo = 1;
        MainMenue::Index = 1;
        scene = MissionScene::Build();
    }
    void TearDown() override
    {
        World::Get().sceneLoader = nullptr;
        EngineFixture::TearDown();
        PlayerPrefs::DeleteAll();
    }

    // Runs the mission's set-up at this level.
    void StartLevel(int level)
    {
        MainMenue::LevelNo = level;
        Step();
    }

    MissionScene scene;
};
