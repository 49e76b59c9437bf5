// The shipped scenes as the game loads them: the assets folder of the source tree, physics and the
// frame's input step installed, and a scene started the way the menu starts it.
#pragma once
#include <filesystem>

#include "../ads/FakeAdServices.h"
#include "menu/MainMenue.h"
#include "platform/core/World.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/Physics.h"

class ShippedSceneFixture : public FakeAdsFixture {
protected:
    static std::filesystem::path Assets()
    {
        return std::filesystem::path(__FILE__).parent_path() / "../../assets";
    }

    void SetUp() override
    {
        FakeAdsFixture::SetUp();
        SceneLoader::Install(Assets());
        Physics::Install();
        Input::InstallFrameHook();
    }
    void TearDown() override
    {
        TouchControls::Reset();
        World::Get().sceneLoader = nullptr;
        MainMenue::LevelNo = 1;
        FakeAdsFixture::TearDown();
    }

    // A fresh world with the scene loaded at this level, and its first frame run.
    static void LoadShipped(int scene, int level)
    {
        MainMenue::LevelNo = level;
        World::Get().Reset();
        SceneLoader::LoadSceneNow(scene);
        Step();
    }
};
