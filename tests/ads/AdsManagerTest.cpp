// The ads manager in the menu: what start-up asks for, the banner requests, the two fallbacks,
// the rewarded ad's coins, the video results, one manager across menu loads, and its request log.
#include <gtest/gtest.h>

#include "FakeAdServices.h"
#include "ads/AdsManager.h"
#include "menu/MainMenue.h"
#include "platform/core/Debug.h"
#include "platform/ui/Text.h"

namespace {

// Runs the ads manager inside a very small menu scene, with fakes for the ad SDK and the video
// service. The world's scene loader points at BuildMenu, so the load in SetUp and any later one
// build the scene the same way, and menu, coins and notLoaded then point at the newest copy. A
// test sets what is ready on a fake, calls an operation of the manager and checks the fakes'
// records, the log or the coins. The start-up requests are already recorded when a test body
// begins, so ad counts start at one.
class AdsManagerTest : public FakeAdsFixture {
protected:
    void SetUp() override
    {
        // The fakes must be in service before the scene loads, because the manager asks for its
        // ads on start-up.
        FakeAdsFixture::SetUp();
        World::Get().sceneLoader = [this](int) { BuildMenu(); };
        World::Get().LoadSceneNow(0);
        Step();
        ads = AdsManager::Instance();
    }
    void TearDown() override
    {
        // The loader captures this test, so it is cleared before the test object goes away.
        World::Get().sceneLoader = nullptr;
        FakeAdsFixture::TearDown();
    }

    // The smallest menu scene: its controller with a coin label and the ad-not-loaded panel, and a manager.
    void BuildMenu()
    {
        GameObject* scriptManager = GameObject::Create("ScriptManager");
        scriptManager->tag = "ScriptManager";
        menu = scriptManager->AddComponent<MainMenue>();
        coins = GameObject::Create("Coins")->AddComponent<Text>();
        menu->PlayerCoinsText = {coins};
        notLoaded = GameObject::Create("AdNotLoadedPanel");
        notLoaded->SetActive(false);
        menu->AdNotLoadedPanel = notLoaded;
        // Added last, when the menu controller, its coin label and its panel are already in place.
        GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    }
    static size_t Managers()
    {
        size_t count = 0;
        // An object marked for destruction may still be listed, so it is passed over; otherwise a
        // surplus manager on its way out would be counted.
        for (const auto& object : World::Get().Objects())
            if (!object->IsDestroying() && object->GetComponent<AdsManager>()) ++count;
        return count;
    }

    // Taken once in SetUp and not refreshed by BuildMenu, which lets a test compare it with the
    // instance after more loads.
    AdsManager* ads = nullptr;
    MainMenue* menu = nullptr;
    Text* coins = nullptr;
    GameObject* notLoaded = nullptr;
};

TEST_F(AdsManagerTest, StartAsksForEveryKindOfAdWithTheGamesRequestAndStartsTheVideoService)
{
    ASSERT_EQ(sdk->banners.size(), 1u);
    EXPECT_EQ(sdk->banners[0]->size, AdSize::SmartBanner);
    EXPECT_EQ(sdk->banners[0]->position, AdPosition::Top);
    ASSERT_EQ(sdk->interstitials.size(), 1u);
    ASSERT_EQ(sdk->rewardedAds.size(), 1u);
    EXPECT_EQ(video->initialized, std::vector<std::string> {"hartwood-house-video live"});

    // at(0) throws when nothing was loaded, where an index would be undefined.
    const AdRequest& request = sdk->banners[0]->loads.at(0);
    EXPECT_EQ(
        request.testDevices(), (std::vector<std::string> {"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
    EXPECT_EQ(request.keywords(), std::vector<std::string> {"game"});
    EXPECT_EQ(request.gender(), AdGender::Male);
    EXPECT_EQ(request.birthday(), (AdDate {1985, 1, 1}));
    // Two separate facts: the request carries the child-directed tag, and the tag's value is
    // false. An untagged request would fail the first check.
    EXPECT_TRUE(request.childDirectedTagged());
    EXPECT_FALSE(request.childDirected());
    EXPECT_EQ(request.extras(), (std::map<std::string, std::string> {{"color_bg", "9B30FF"}}));
    // Whole requests are compared, so the interstitial and the rewarded ad must match the banner's
    // in each field that equality covers.
    EXPECT_EQ(sdk->interstitials[0]->loads.at(0), request);
    EXPECT_EQ(sdk->rewardedAds[0]->loads.at(0), request);
}

TEST_F(AdsManagerTest, TwoBottomBannersInARowReplaceTheFirstAndNeverCallShow)
{
    ads->ShowBannerAtBottom();
    ads->ShowBannerAtBottom();
    // One banner from start-up and one for each call make three; the first two are destroyed and
    // only the last remains.
    ASSERT_EQ(sdk->banners.size(), 3u);
    EXPECT_TRUE(sdk->banners[0]->destroyed);
    EXPECT_TRUE(sdk->banners[1]->destroyed);
    const FakeBanner& last = *sdk->banners[2];
    EXPECT_FALSE(last.destroyed);
    EXPECT_EQ(last.size, AdSize::Banner);
    EXPECT_EQ(last.position, AdPosition::Bottom);
    EXPECT_EQ(last.loads.size(), 1u);
    // Loading is all a banner gets from the manager; no Show call reaches any of the three.
    for (const auto& banner : sdk->banners) EXPECT_EQ(banner->shows, 0);
    ads->HideBanner();
    EXPECT_TRUE(last.hidden);
}

TEST_F(AdsManagerTest, FallbacksWithNothingLoadedShowNothing)
{
    // Both fakes start out not ready. The interstitial-first fallback then ends silently, while
    // the video-first one ends at the interstitial, which logs that it is not ready.
    LogCapture log;
    ads->ShowInterstitialOrVideoAd();
    EXPECT_TRUE(log.Lines().empty());
    ads->ShowVideoOrInterstitialAd();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Interstitial is not ready yet");
    EXPECT_EQ(sdk->interstitials[0]->shows, 0);
    EXPECT_TRUE(video->shows.empty());
}

TEST_F(AdsManagerTest, FallbacksPreferTheirFirstChoiceAndAShownInterstitialIsReplaced)
{
    // Where both are ready, the first name in the operation wins; where one is not, the other is
    // shown. In the second row the video is not ready, so the loaded interstitial appears.
    const struct {
        void (*operation)(AdsManager&);
        bool interstitialLoaded;
        bool videoReady;
        bool interstitialShown;
        bool videoShown;
    } cases[] = {
        {[](AdsManager& a) { a.ShowVideoOrInterstitialAd(); }, true, true, false, true},
        {[](AdsManager& a) { a.ShowVideoOrInterstitialAd(); }, true, false, true, false},
        {[](AdsManager& a) { a.ShowInterstitialOrVideoAd(); }, true, true, true, false},
        {[](AdsManager& a) { a.ShowInterstitialOrVideoAd(); }, false, true, false, true},
    };
    for (const auto& c : cases) {
        // Holds the interstitial in use as the row begins, since showing it makes the manager
        // create another and back() then gives the new one.
        auto interstitial = sdk->interstitials.back();
        interstitial->loaded = c.interstitialLoaded;
        video->ready = c.videoReady;
        // One video fake serves all the rows, so the previous row's show has to be cleared.
        video->shows.clear();
        c.operation(*ads);
        // A shown interstitial is replaced, so none is shown twice and its count stays 0 or 1
        // across the rows.
        EXPECT_EQ(interstitial->shows == 1, c.interstitialShown);
        EXPECT_EQ(video->shows,
            c.videoShown ? std::vector<std::string> {"rewardedVideo"} : std::vector<std::string> {});
        if (c.interstitialShown) {
            EXPECT_TRUE(interstitial->destroyed);
            EXPECT_NE(sdk->interstitials.back(), interstitial);
            EXPECT_EQ(sdk->interstitials.back()->loads.size(), 1u);
        }
    }
}

TEST_F(AdsManagerTest, RewardedAdPays200CoinsAtOnceAndOnlyOnce)
{
    auto rewarded = sdk->rewardedAds[0];
    rewarded->loaded = true;
    ads->ShowNetworkRewardedVideoAd();
    EXPECT_EQ(rewarded->shows, 1);
    // The starting 50 coins plus 200. The label and the stored value must agree with the menu's
    // own count.
    EXPECT_EQ(menu->PlayerCoin, 250);
    EXPECT_EQ(coins->text, "250");
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCoin"), 250);
    // Showing the ad at once asks for its successor, which is the one tested at the end.
    ASSERT_EQ(sdk->rewardedAds.size(), 2u);

    // The SDK's later report of the reward pays nothing more.
    LogCapture log;
    // Raised on another thread, as an SDK may do; the join makes sure the event is queued before
    // Step.
    std::thread([rewarded] { rewarded->OnUserEarnedReward.Raise({200.0, "coins"}); }).join();
    Step();
    EXPECT_TRUE(log.Contains("HandleRewardedAdRewarded event received for 200 coins"));
    EXPECT_EQ(menu->PlayerCoin, 250);

    // The next one has not loaded yet: the panel says so and no coins come.
    ads->ShowNetworkRewardedVideoAd();
    EXPECT_TRUE(notLoaded->activeSelf());
    EXPECT_EQ(menu->PlayerCoin, 250);
    EXPECT_EQ(sdk->rewardedAds[1]->shows, 0);
}

TEST_F(AdsManagerTest, VideoResultsAreLoggedOnTheMainThreadAndGrantNothing)
{
    const struct {
        void (*operation)(AdsManager&);
        const char* placement;
        ShowResult result;
        LogLevel level;
        const char* line;
    } cases[] = {
        {[](AdsManager& a) { a.ShowAd(); }, "rewardedVideo", ShowResult::Failed, LogLevel::Error,
            "Video failed to show"},
        {[](AdsManager& a) { a.ShowVideoAd(); }, "rewardedVideo", ShowResult::Skipped, LogLevel::Warning,
            "Video was skipped - Do NOT reward the player"},
        {[](AdsManager& a) { a.ShowRewardedAd(); }, "", ShowResult::Finished, LogLevel::Info,
            "Video completed - Offer a reward to the player"},
        {[](AdsManager& a) { a.ShowVideoRewardedAd(); }, "", ShowResult::Skipped, LogLevel::Warning,
            "Video was skipped - Do NOT reward the player"},
    };
    // The capture opens after the operation, so it holds only what the answer causes. The answer
    // comes from another thread and must log nothing until Step.
    for (const auto& c : cases) {
        video->shows.clear();
        c.operation(*ads);
        EXPECT_EQ(video->shows, std::vector<std::string> {c.placement});
        LogCapture log;
        video->Answer(c.result);
        EXPECT_TRUE(log.Lines().empty());
        Step();
        ASSERT_EQ(log.Lines().size(), 1u) << c.line;
        EXPECT_EQ(log.Lines()[0].level, c.level);
        EXPECT_EQ(log.Lines()[0].text, c.line);
        // Still the starting 50, even for the row whose video finished: these operations only log
        // the result.
        EXPECT_EQ(menu->PlayerCoin, 50);
    }
}

TEST_F(AdsManagerTest, LoadingTheMenuAgainKeepsTheFirstManagerInCharge)
{
    // Each load runs BuildMenu, which adds another manager. The newcomer has to go and the first
    // has to stay.
    for (int load = 0; load < 2; ++load) {
        SceneManager::LoadScene(0);
        Step(2);
    }
    EXPECT_EQ(AdsManager::Instance(), ads);
    EXPECT_EQ(Managers(), 1u);
    // The copies asked for nothing: one banner, interstitial and rewarded ad since start-up.
    EXPECT_EQ(sdk->banners.size(), 1u);
    EXPECT_EQ(sdk->interstitials.size(), 1u);
    EXPECT_EQ(video->initialized.size(), 1u);
}

TEST_F(AdsManagerTest, RequestsAreKeptInOrderAndDroppedWhenNoSceneHasAManager)
{
    // Drops whatever was recorded earlier, so the list compared below begins with the first call
    // here. Requests are recorded even though neither fake has an ad ready.
    ads->ClearRequests();
    AdsManager::Instance()->ShowVideoOrInterstitialAd();
    AdsManager::Instance()->ShowBannerAtBottom();
    AdsManager::Instance()->HideBanner();
    AdsManager::Instance()->ShowInterstitialOrVideoAd();
    EXPECT_EQ(ads->Requests(),
        (std::vector<std::string> {
            "ShowVideoOrInterstitialAd", "ShowBannerAtBottom", "HideBanner", "ShowInterstitialOrVideoAd"}));
    Object::Destroy(ads->gameObject());
    Step();
    // Once the manager's object is gone Instance() gives null, so a caller has to check it before
    // use.
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

TEST_F(AdsManagerTest, UnsupportedVideoServiceIsNeverStarted)
{
    // SetUp has already started the service once while it was supported. The record is therefore
    // cleared before the second load, or that first start would fail the check.
    World::Get().Reset();
    video->supported = false;
    video->initialized.clear();
    World::Get().LoadSceneNow(0);
    Step();
    EXPECT_TRUE(video->initialized.empty());
}

}  // namespace
