// The data the game ships must pass the same check that `hartwood --check-data` runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataFixture.h"
#include "platform/data/AssetCheck.h"

class AssetCheckTest : public DataFixture { };

TEST_F(AssetCheckTest, ShippedAssetsPass)
{
    std::filesystem::path shipped = std::filesystem::path(__FILE__).parent_path() / "../../../assets";
    size_t checked = 0;
    EXPECT_NO_THROW(checked = AssetCheck::CheckAll(shipped));
    EXPECT_GE(checked, 3u);  // the build list and its two scenes at least
    EXPECT_EQ(LiveObjects(), 0u);
}
