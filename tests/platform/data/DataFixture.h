// A clean engine and an empty assets folder of its own for each loader test.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/data/SceneLoader.h"

class DataFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        assets = std::filesystem::path(::testing::TempDir()) / "hw_data_tests" / test->name();
        std::filesystem::remove_all(assets);
        SceneLoader::Install(assets);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        std::filesystem::remove_all(assets);
    }

    // Writes a data file relative to the assets folder.
    void Write(const std::string& file, const std::string& text) const
    {
        std::filesystem::path full = assets / file;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream(full) << text;
    }

    static size_t LiveObjects()
    {
        size_t live = 0;
        for (const auto& object : World::Get().Objects())
            if (object->Slot()->object) ++live;
        return live;
    }

    std::filesystem::path assets;
};
