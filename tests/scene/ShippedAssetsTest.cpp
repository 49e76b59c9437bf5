// The data the game ships must pass the same check that `hartwood --check-data` runs, with
// every component type of the game known.
#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "platform/data/AssetCheck.h"
#include "platform/data/DataError.h"

class ShippedAssetsTest : public EngineFixture { };

TEST_F(ShippedAssetsTest, EveryShippedFilePassesTheCheck)
{
    std::filesystem::path shipped = std::filesystem::path(__FILE__).parent_path() / "../../assets";
    size_t checked = 0;
    try {
        checked = AssetCheck::CheckAll(shipped);
    } catch (const DataError& error) {
        FAIL() << error.what();
    }
    EXPECT_GE(checked, 3u);  // the build list and its two scenes at least
    EXPECT_EQ(World::Get().ObjectCount(), 0u) << "checking runs no game and leaves nothing behind";
}
