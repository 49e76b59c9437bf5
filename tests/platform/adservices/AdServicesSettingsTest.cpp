// The ad settings: the shipped file, a player's override over it, and broken files that cost
// one log line and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/adservices/AdServices.h"
#include "platform/adservices/AdServicesSettings.h"
#include "platform/core/Debug.h"

namespace {

namespace fs = std::filesystem;

// Loads the ad settings from a shipped JSON file and an optional override, then compares the
// result with a default-constructed AdServicesSettings, which stands for the built-in values.
// Override files are written to a temporary folder, one per test, and log lines are captured to
// show that good files are silent and bad ones are reported. The relative path here needs the
// tests to run from the folder that holds assets.
const fs::path Shipped = "assets/ads/adservices.json";

class AdServicesSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the folder name, so tests of this class running at the same
        // time don't overwrite each other's files.
        folder = fs::temp_directory_path()
            / ("hartwood-adsettings-"
                + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        // Configure sets settings that are reached through static calls, so they are dropped here
        // before they can carry over into the next test.
        AdServices::Shutdown();
        fs::remove_all(folder);
    }
    fs::path Write(const std::string& name, const std::string& text)
    {
        fs::path file = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned. An existing file of that name is replaced.
        std::ofstream(file) << text;
        return file;
    }

    fs::path folder;
};

TEST_F(AdServicesSettingsTest, ShippedFileHoldsTheBuiltInValues)
{
    LogCapture log;
    EXPECT_EQ(AdServicesSettings::Load(Shipped, {}), AdServicesSettings());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AdServicesSettingsTest, OverrideFileReplacesOnlyTheKeysItSets)
{
    fs::path over = Write("adservices.json", R"({ "fillRate": 0, "loadError": "Network error" })");
    AdServicesSettings settings = AdServicesSettings::Load(Shipped, over);
    AdServicesSettings expected;
    expected.fillRate = 0.0f;
    expected.loadError = "Network error";
    EXPECT_EQ(settings, expected);

    // The same override must also be found when only folders are given, which is why the file
    // written above is called adservices.json.
    AdServices::Configure("assets", folder);
    EXPECT_EQ(AdServices::Settings(), expected);
}

TEST_F(AdServicesSettingsTest, BrokenFileIsOneLogLineNamingFileAndFaultAndChangesNothing)
{
    // Several cases pair a valid "fillRate": 0 with a fault elsewhere. The result must still equal
    // the built-in values, so one bad key discards the whole override, not just itself. Key names
    // are case-sensitive: "fillrate" is unknown beside "fillRate".
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({ "fillRate": 0, )", "is not valid JSON"},
        {R"([1, 2])", "must hold one JSON object"},
        {R"({ "fillRate": 0, "fillrate": 1 })", "unknown key \"fillrate\""},
        {R"({ "fillRate": 1.5 })", "\"fillRate\" must be a number from 0 to 1"},
        {R"({ "loadSeconds": -1 })", "\"loadSeconds\" must be a number of seconds"},
        {R"({ "videoTestAds": "yes" })", "\"videoTestAds\" must be true or false"},
        {R"({ "fillRate": 0, "bannerId": 7 })", "\"bannerId\" must be a string"},
    };
    for (const auto& c : cases) {
        fs::path over = Write("adservices.json", c.text);
        LogCapture log;
        EXPECT_EQ(AdServicesSettings::Load(Shipped, over), AdServicesSettings()) << c.text;
        ASSERT_EQ(log.Lines().size(), 1u) << c.text;
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(over.string()), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.fault), std::string::npos) << log.Lines()[0].text;
    }
}

TEST_F(AdServicesSettingsTest, MissingShippedFileFallsBackToBuiltInValues)
{
    LogCapture log;
    // The override still applies over the built-in values when the shipped file is absent:
    // cardSeconds comes from it and placementId keeps its default.
    fs::path over = Write("adservices.json", R"({ "cardSeconds": 2 })");
    AdServicesSettings settings = AdServicesSettings::Load(folder / "missing.json", over);
    EXPECT_EQ(settings.cardSeconds, 2.0f);
    EXPECT_EQ(settings.placementId, "rewardedVideo");
    EXPECT_EQ(log.CountMentions("missing.json: cannot be opened"), 1u);
}

}  // namespace
