// A clean engine whose animation tables come from a scratch folder the test writes into.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "platform/anim/AnimTableLibrary.h"
#include "platform/anim/Animator.h"

// Gives each test its own folder under the system temp directory, named after suite and test, and
// points the table library at it once the engine is up. A test writes a table there, then names it
// on a character's animator. Teardown takes the engine down first, then points the library back at
// assets and deletes the folder.
class AnimFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        assets = std::filesystem::temp_directory_path()
            / ("hartwood-anim-" + std::string(test->test_suite_name()) + "-" + test->name());
        // Clears what an aborted run left behind, and what this test wrote earlier if it calls
        // SetUp again.
        std::filesystem::remove_all(assets);
        std::filesystem::create_directories(assets / "anim");
        AnimTableLibrary::SetAssetsFolder(assets);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        AnimTableLibrary::SetAssetsFolder("assets");
        std::filesystem::remove_all(assets);
    }

    void WriteTable(const std::string& name, const std::string& json) const
    {
        // The temporary stream closes at the end of the statement, so the table is complete on
        // disk before an animator asks for it.
        std::ofstream(assets / "anim" / (name + ".json")) << json;
    }

    // A character with the named parts under its root, and an animator playing table.
    static Animator* MakeCharacter(const std::string& table, std::initializer_list<const char*> parts)
    {
        GameObject* root = GameObject::Create("Character");
        for (const char* part : parts) GameObject::Create(part, root);
        auto* animator = root->AddComponent<Animator>();
        animator->controller = table;
        return animator;
    }

    static Transform* Part(Animator* animator, const char* name) { return animator->transform()->Find(name); }

    std::filesystem::path assets;
};
