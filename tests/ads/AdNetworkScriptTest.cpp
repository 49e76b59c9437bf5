// The ad SDK's side of the game: its event log lines, events from other threads handled on the
// main thread, and the house ads end to end with the settings file's fill and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FakeAdServices.h"
#include "ads/testing.h"
#include "platform/adservices/HouseAdSdk.h"
#include "platform/core/Debug.h"

namespace {

namespace fs = std::filesystem;

// Drives the ad network through fake banner, interstitial and rewarded ads: a test raises an SDK
// event on a fake, runs a frame with Step, then reads what LogCapture collected. Raised events
// wait in AdEventQueue until that frame, so a check placed before Step finds no lines. SetUp
// leaves a network initialised against the fakes, and the accessors pick the newest fake of each
// kind. The house ads test replaces the fakes with the house SDK and so has to wait for that SDK's
// own events before it steps.
class AdNetworkScriptTest : public FakeAdsFixture {
public:
    void SetUp() override
    {
        // The base goes first: it destroys the previous network and installs the fakes that
        // InitializeAdNetwork then asks for ads.
        FakeAdsFixture::SetUp();
        network = &AdNetworkScript::Instance();
        network->InitializeAdNetwork(
            "banner", "interstitial", "rewarded", BannerSizeAndPosition::BannerTopLeft);
    }
    // These three need at least one ad of their kind, since back() on an empty list is undefined;
    // the initialise call in SetUp creates the first.
    FakeBanner& banner() const { return *sdk->banners.back(); }
    FakeInterstitial& interstitial() const { return *sdk->interstitials.back(); }
    FakeRewardedAd& rewarded() const { return *sdk->rewardedAds.back(); }

    AdNetworkScript* network = nullptr;
};

TEST_F(AdNetworkScriptTest, EveryEventWritesItsOneLogLine)
{
    // Each row takes the fixture as an argument, so its fake is looked up when the row runs and
    // not when the table is built.
    const struct {
        std::function<void(AdNetworkScriptTest&)> raise;
        const char* line;
    } cases[] = {
        {[](auto& t) { t.banner().OnAdLoaded.Raise(); }, "HandleAdLoaded event received"},
        {[](auto& t) { t.banner().OnAdFailedToLoad.Raise("No fill"); },
            "HandleFailedToReceiveAd event received with message: No fill"},
        {[](auto& t) { t.banner().OnAdOpening.Raise(); }, "HandleAdOpened event received"},
        {[](auto& t) { t.banner().OnAdClosed.Raise(); }, "HandleAdClosed event received"},
        {[](auto& t) { t.banner().OnAdLeavingApplication.Raise(); },
            "HandleAdLeftApplication event received"},
        {[](auto& t) { t.interstitial().OnAdLoaded.Raise(); }, "HandleInterstitialLoaded event received"},
        {[](auto& t) { t.interstitial().OnAdFailedToLoad.Raise("Timeout"); },
            "HandleInterstitialFailedToLoad event received with message: Timeout"},
        {[](auto& t) { t.interstitial().OnAdOpening.Raise(); }, "HandleInterstitialOpened event received"},
        {[](auto& t) { t.interstitial().OnAdClosed.Raise(); }, "HandleInterstitialClosed event received"},
        {[](auto& t) { t.interstitial().OnAdLeavingApplication.Raise(); },
            "HandleInterstitialLeftApplication event received"},
        {[](auto& t) { t.rewarded().OnAdLoaded.Raise(); }, "HandleRewardedAdLoaded event received"},
        {[](auto& t) { t.rewarded().OnAdFailedToLoad.Raise("No fill"); },
            "HandleRewardedAdFailedToLoad event received with message: No fill"},
        {[](auto& t) { t.rewarded().OnAdOpening.Raise(); }, "HandleRewardedAdOpening event received"},
        {[](auto& t) { t.rewarded().OnAdFailedToShow.Raise("Internal error"); },
            "HandleRewardedAdFailedToShow event received with message: Internal error"},
        {[](auto& t) {
             // A fractional amount keeps its decimals in the line, while a whole one such as 200.0
             // is written as plain 200.
             t.rewarded().OnUserEarnedReward.Raise({2.5, "gems"});
         },
            "HandleRewardedAdRewarded event received for 2.5 gems"},
        {[](auto& t) { t.rewarded().OnAdClosed.Raise(); }, "HandleRewardedAdClosed event received"},
    };
    for (const auto& c : cases) {
        // A new capture for each row, so the count of one covers this row's event alone.
        LogCapture log;
        c.raise(*this);
        Step();
        // Stops the test here on a missing line, because Lines()[0] below would read past an empty
        // list.
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0].text, c.line);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    }
}

TEST_F(AdNetworkScriptTest, EventsFromOtherThreadsAreHandledOnTheMainThreadInOrderNoneLost)
{
    constexpr int Threads = 4;
    constexpr int PerThread = 250;
    LogCapture log;
    std::vector<std::thread> raisers;
    for (int t = 0; t < Threads; ++t)
        raisers.emplace_back([this, t] {
            // The message carries its origin: "2-17" is the eighteenth event of thread 2.
            for (int n = 0; n < PerThread; ++n)
                banner().OnAdFailedToLoad.Raise(std::to_string(t) + "-" + std::to_string(n));
        });
    // With all raisers joined, the 4 x 250 = 1000 events are queued and the counts below are
    // exact.
    for (auto& raiser : raisers) raiser.join();
    // Nothing ran on the raising threads: it all waits for the main thread's frame.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(AdEventQueue::Main().Pending(), size_t(Threads * PerThread));

    Step();
    ASSERT_EQ(log.Lines().size(), size_t(Threads * PerThread));
    // The number expected next from each thread. Order is checked per thread only, because the
    // threads may interleave in any way.
    std::vector<int> next(Threads, 0);
    const std::string prefix = "HandleFailedToReceiveAd event received with message: ";
    for (const LogLine& line : log.Lines()) {
        // rfind from position 0 can match only at the very start, which makes this a starts-with
        // test.
        ASSERT_EQ(line.text.rfind(prefix, 0), 0u) << line.text;
        std::string tag = line.text.substr(prefix.size());
        int thread = std::stoi(tag.substr(0, tag.find('-')));
        // For "2-17", 17 must equal next[2], which then becomes 18. Unbroken numbering together
        // with the total of 1000 rules out a lost or doubled event.
        EXPECT_EQ(std::stoi(tag.substr(tag.find('-') + 1)), next[thread]++) << line.text;
    }
}

TEST_F(AdNetworkScriptTest, RequestsForADestroyedNetworkAreDroppedQuietly)
{
    // A shared pointer of the test's own keeps the banner alive to raise an event after its
    // network has gone.
    auto old = sdk->banners.back();
    AdNetworkScript::DestroyInstance();
    LogCapture log;
    old->OnAdLoaded.Raise();
    Step();
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AdNetworkScriptTest, HouseAdsFillAndFailAsTheSettingsFileSays)
{
    // The first row fills, the second fails with the standard "No fill" message, and the third
    // passes the file's own error text through to both log lines.
    const struct {
        const char* file;
        const char* bannerLine;
        const char* interstitialLine;
    } cases[] = {
        {R"({ "loadSeconds": 0 })", "HandleAdLoaded event received",
            "HandleInterstitialLoaded event received"},
        {R"({ "loadSeconds": 0, "fillRate": 0 })",
            "HandleFailedToReceiveAd event received with message: No fill",
            "HandleInterstitialFailedToLoad event received with message: No fill"},
        {R"({ "loadSeconds": 0, "loadError": "Network error" })",
            "HandleFailedToReceiveAd event received with message: Network error",
            "HandleInterstitialFailedToLoad event received with message: Network error"},
    };
    fs::path folder = fs::temp_directory_path() / "hartwood-ads-network-test";
    fs::create_directories(folder);
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Configure is given its folder.
        std::ofstream(folder / "adservices.json") << c.file;
        AdServices::Configure("assets", folder);
        LogCapture log;
        // Asks again through the same network, now that this row's settings are in service.
        network->InitializeAdNetwork(
            "banner", "interstitial", "rewarded", BannerSizeAndPosition::SmartBannerBottom);
        Step();
        // The reference cast throws if the house SDK is not the one in service. The wait comes
        // before the second Step so that the events are there for that frame to handle.
        dynamic_cast<HouseAdSdk&>(AdServices::Sdk()).house().WaitForEvents();
        Step();
        EXPECT_EQ(log.Count(c.bannerLine), 1u) << c.file;
        EXPECT_EQ(log.Count(c.interstitialLine), 1u) << c.file;
        // True for the first row only; after either failure no interstitial may count as loaded.
        EXPECT_EQ(
            network->IsInterstitialLoaded(), std::string(c.bannerLine) == "HandleAdLoaded event received");
    }
    fs::remove_all(folder);
}

TEST_F(AdNetworkScriptTest, TestingPanelHelperShowsHidesAndStartsTheGameplayScene)
{
    // Starts at a value that is no scene, so a load that never happened cannot pass for scene 1.
    int loaded = -1;
    World::Get().sceneLoader = [&loaded](int scene) { loaded = scene; };
    GameObject* panel = GameObject::Create("Adnotloaded");
    panel->SetActive(false);
    auto* helper = GameObject::Create("Testing")->AddComponent<ads::testing>();
    helper->Adnotloaded = panel;
    helper->Adnotloadedfunc();
    EXPECT_TRUE(panel->activeSelf());
    helper->UnActiveAdnotloadedfunc();
    EXPECT_FALSE(panel->activeSelf());
    helper->Mainmenuefunc();
    Step();
    EXPECT_EQ(loaded, 1);
    // The loader refers to the local variable loaded, so it must be removed before the test
    // returns.
    World::Get().sceneLoader = nullptr;
}

}  // namespace
