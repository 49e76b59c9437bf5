// The house ads: loads that wait real time and fill as the settings say, banners drawn where they
// were asked for, full-screen cards that count down in real time, and events raised off the main
// thread in order.
#include <gtest/gtest.h>

#include "HouseAdsFixture.h"
#include "platform/adservices/AdServices.h"
#include "platform/adservices/HouseAdScreen.h"
#include "platform/adservices/HouseBannerView.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIHitTest.h"

namespace {

using Events = std::vector<std::string>;

// Plays house ads from creation to close and checks the order of the events they raise. Ads come
// from the fixture's sdk or video service, which share one backend; a load finishes during a
// frame, and its events then arrive on another thread. That is why tests call Settle, or RunFor
// followed by WaitForEvents, before reading a record. Calling Start again replaces the backend and
// both services, so it must come before a test creates its ads.
class HouseAdsTest : public HouseAdsFixture {
protected:
    // Subscribes before loading so that no event is missed. The ad is ready on return only if the
    // current settings have no load delay and let the load succeed, because Settle runs a single
    // frame.
    std::shared_ptr<InterstitialAd> LoadedInterstitial()
    {
        auto ad = sdk->CreateInterstitial("unit");
        ad->OnAdOpening.Subscribe(record.Note("opening"));
        ad->OnAdClosed.Subscribe(record.Note("closed"));
        ad->LoadAd({});
        Settle();
        return ad;
    }
    // Rewards and failures are stored as text in the same list as opening and closed, so one
    // comparison checks both what happened and in which order.
    std::shared_ptr<RewardedAd> LoadedRewardedAd()
    {
        auto ad = sdk->CreateRewardedAd("unit");
        ad->OnAdOpening.Subscribe(record.Note("opening"));
        ad->OnAdFailedToShow.Subscribe(
            [this](std::string message) { record.Add("failed to show: " + message); });
        ad->OnUserEarnedReward.Subscribe([this](AdReward reward) { record.Add("reward " + reward.type); });
        ad->OnAdClosed.Subscribe(record.Note("closed"));
        ad->LoadAd({});
        Settle();
        return ad;
    }
    // The close or skip button of the card on screen.
    static Button* CardButton()
    {
        // Buttons are told apart by object name, and the result is null when the card has none
        // called "Close". Callers use it only while a card is showing.
        for (Button* button : HouseAdScreen::Root()->GetComponentsInChildren<Button>())
            if (button->gameObject()->name == "Close") return button;
        return nullptr;
    }
};

TEST_F(HouseAdsTest, LoadsWaitTheirLatencyInRealTimeEvenWhileTheGameIsPaused)
{
    AdServicesSettings slow;
    slow.loadSeconds = 0.5f;
    Start(slow);
    Time::timeScale = 0.0f;
    auto ad = sdk->CreateInterstitial("unit");
    ad->OnAdLoaded.Subscribe(record.Note("loaded"));
    ad->LoadAd({});

    // The delay is 0.5 seconds: at 0.45 nothing may have arrived, and at 0.55 the load must be
    // done. With timeScale at 0, a load measured in game time would never finish.
    RunFor(0.45f);
    backend->WaitForEvents();
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_TRUE(record.Events().empty());
    RunFor(0.1f);
    backend->WaitForEvents();
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(record.Events(), Events {"loaded"});
    EXPECT_TRUE(record.AllFromAnotherThread());
}

TEST_F(HouseAdsTest, UnfilledAndFailingLoadsReportTheirMessage)
{
    // A fill rate of 0 gives "No fill", while a load error fails the load even at a fill rate of 1
    // and supplies its own message.
    const struct {
        float fillRate;
        const char* loadError;
        const char* message;
    } cases[] = {
        {0.0f, "", "No fill"},
        {1.0f, "Network error", "Network error"},
    };
    for (const auto& c : cases) {
        AdServicesSettings settings;
        settings.loadSeconds = 0.0f;
        settings.fillRate = c.fillRate;
        settings.loadError = c.loadError;
        Start(settings);
        // A fresh record for each case keeps the expected list to three entries, one per sdk ad.
        // The callbacks hold it by reference, so Settle must deliver their events before it goes
        // out of scope. The video service adds no entry and is checked through IsReady instead.
        EventRecord failures;
        auto banner = sdk->CreateBanner("unit", AdSize::Banner, AdPosition::Bottom);
        auto interstitial = sdk->CreateInterstitial("unit");
        auto rewarded = sdk->CreateRewardedAd("unit");
        auto note = [&failures](std::string message) { failures.Add(message); };
        banner->OnAdFailedToLoad.Subscribe(note);
        interstitial->OnAdFailedToLoad.Subscribe(note);
        rewarded->OnAdFailedToLoad.Subscribe(note);
        banner->LoadAd({});
        interstitial->LoadAd({});
        rewarded->LoadAd({});
        video->Initialize("game", false);
        Settle();

        EXPECT_EQ(failures.Events(), (Events {c.message, c.message, c.message})) << c.message;
        EXPECT_TRUE(failures.AllFromAnotherThread());
        EXPECT_FALSE(interstitial->IsLoaded());
        EXPECT_FALSE(rewarded->IsLoaded());
        EXPECT_FALSE(video->IsReady());
        EXPECT_EQ(static_cast<HouseBannerView&>(*banner).face(), nullptr);
    }
}

TEST_F(HouseAdsTest, BannerIsDrawnAtItsSizeAndPlaceOnATopMostCanvasOnceLoaded)
{
    // A Banner is 960 by 150 here, so centring gives x = (1920 - 960) / 2 = 480, the right edge
    // gives x = 960 and the top gives y = 1080 - 150 = 930. A SmartBanner takes the full width of
    // 1920.
    const struct {
        AdSize size;
        AdPosition position;
        Rect rect;  // on a 1920x1080 screen, origin bottom-left
    } cases[] = {
        {AdSize::Banner, AdPosition::Bottom, {480, 0, 960, 150}},
        {AdSize::Banner, AdPosition::TopLeft, {0, 930, 960, 150}},
        {AdSize::Banner, AdPosition::BottomRight, {960, 0, 960, 150}},
        {AdSize::SmartBanner, AdPosition::Top, {0, 930, 1920, 150}},
    };
    for (const auto& c : cases) {
        auto banner
            = std::static_pointer_cast<HouseBannerView>(sdk->CreateBanner("unit", c.size, c.position));
        banner->LoadAd({});
        // Even with no load delay the banner has nothing to draw until a frame has run.
        EXPECT_EQ(banner->face(), nullptr);
        Settle();
        ASSERT_TRUE(banner->IsVisible());
        EXPECT_EQ(banner->face()->GetComponent<RectTransform>()->ScreenRect(1920, 1080), c.rect);
        banner->Destroy();
    }
    EXPECT_EQ(HouseAdScreen::Root()->GetComponent<Canvas>()->sortingOrder, HouseAdScreen::SortingOrder);
}

TEST_F(HouseAdsTest, HiddenDestroyedAndDroppedBannersLeaveTheScreen)
{
    auto banner = std::static_pointer_cast<HouseBannerView>(
        sdk->CreateBanner("unit", AdSize::SmartBanner, AdPosition::Bottom));
    // Hidden before it loaded: it stays hidden once loaded.
    banner->Hide();
    banner->LoadAd({});
    Settle();
    ASSERT_NE(banner->face(), nullptr);
    EXPECT_FALSE(banner->face()->activeSelf());
    banner->Show();
    EXPECT_TRUE(banner->face()->activeSelf());

    // The Ref tests false once the object is destroyed, so it can be checked after the banner is
    // gone. Dropping the handle without calling Destroy must be enough to remove the face.
    Ref<GameObject> face(banner->face());
    banner.reset();
    Step(2);
    EXPECT_FALSE(face);
}

TEST_F(HouseAdsTest, InterstitialCardHoldsTheScreenCountsDownInRealTimeAndLeavesTimeScaleAlone)
{
    // A game button under the whole screen.
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<Canvas>();
    GameObject* pause = GameObject::Create("Pause", hud);
    auto* rect = pause->AddComponent<RectTransform>();
    rect->sizeDelta = {1920, 1080};
    pause->AddComponent<Image>();
    pause->AddComponent<Button>();

    auto ad = LoadedInterstitial();
    Time::timeScale = 0.0f;  // a completed level stops the clock before the ad shows
    ad->Show();
    EXPECT_TRUE(sdk->IsShowingFullScreenAd());
    EXPECT_FALSE(ad->IsLoaded());
    // The HUD button covers the screen, so the centre point would hit it if the card let input
    // through. The same raycast at the end must reach it again.
    EXPECT_NE(UIHitTest().Raycast({960, 540}).object, pause);

    // The card lasts 1 second: still up at 0.9, gone at 1.1, although timeScale is 0 throughout.
    RunFor(0.9f);
    EXPECT_TRUE(sdk->IsShowingFullScreenAd());
    RunFor(0.2f);
    backend->WaitForEvents();
    EXPECT_FALSE(sdk->IsShowingFullScreenAd());
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_EQ(record.Events(), (Events {"opening", "closed"}));
    EXPECT_EQ(UIHitTest().Raycast({960, 540}).object, pause);
}

TEST_F(HouseAdsTest, InterstitialStillClosesAfterTheGameDestroyedIt)
{
    auto ad = LoadedInterstitial();
    ad->Show();
    // The game gives up the ad while its card is up. The card must keep working without that
    // handle, and the closed event must still reach its subscriber.
    ad->Destroy();
    ad.reset();
    ASSERT_NE(CardButton(), nullptr);
    CardButton()->Click();
    Settle();
    EXPECT_EQ(record.Events(), (Events {"opening", "closed"}));
}

TEST_F(HouseAdsTest, RewardedAdRewardsOnlyWhenWatchedToTheEnd)
{
    auto watched = LoadedRewardedAd();
    watched->Show();
    RunFor(1.1f);
    backend->WaitForEvents();
    EXPECT_EQ(record.Events(), (Events {"opening", "reward coins", "closed"}));

    // The record isn't cleared between the two ads, so the last comparison lists the events of
    // both. The second ad has "closed" with no reward before it.
    auto closedEarly = LoadedRewardedAd();
    closedEarly->Show();
    CardButton()->Click();
    closedEarly->Show();  // spent: it cannot show twice
    Settle();
    EXPECT_EQ(record.Events(),
        (Events {"opening", "reward coins", "closed", "opening", "closed",
            "failed to show: The rewarded ad is not ready"}));
}

TEST_F(HouseAdsTest, ShowFailureFromTheSettingsStopsFullScreenAds)
{
    AdServicesSettings failing;
    failing.loadSeconds = 0.0f;
    failing.showError = "Internal error";
    Start(failing);
    auto interstitial = LoadedInterstitial();
    auto rewarded = LoadedRewardedAd();
    interstitial->Show();
    rewarded->Show();
    Settle();
    EXPECT_FALSE(sdk->IsShowingFullScreenAd());
    // Only the rewarded ad has a subscriber for show failures, so one entry is expected from two
    // failed shows. The absence of "opening" shows that neither card appeared.
    EXPECT_EQ(record.Events(), Events {"failed to show: Internal error"});
}

TEST_F(HouseAdsTest, VideoEndsFinishedSkippedOrFailed)
{
    enum class Act { WatchToEnd, PressSkip, NotReady, ShowError };
    const struct {
        Act act;
        ShowResult result;
    } cases[] = {
        {Act::WatchToEnd, ShowResult::Finished},
        {Act::PressSkip, ShowResult::Skipped},
        {Act::NotReady, ShowResult::Failed},
        {Act::ShowError, ShowResult::Failed},
    };
    for (const auto& c : cases) {
        AdServicesSettings settings;
        settings.loadSeconds = 0.0f;
        settings.cardSeconds = 1.0f;
        if (c.act == Act::ShowError) settings.showError = "Internal error";
        Start(settings);
        // Skipping Initialize is what leaves the video not ready in that case; in the others it
        // loads during the Settle below.
        if (c.act != Act::NotReady) video->Initialize("game", false);
        Settle();
        EventRecord results;
        video->Show(
            "rewardedVideo", [&results](ShowResult result) { results.Add(std::to_string(int(result))); });
        if (c.act == Act::WatchToEnd) RunFor(1.1f);
        if (c.act == Act::PressSkip) CardButton()->Click();
        // The result arrives on another thread and is written into the local record, so this wait
        // must finish before the record is read or destroyed.
        Settle();
        EXPECT_EQ(results.Events(), Events {std::to_string(int(c.result))}) << int(c.act);
        EXPECT_TRUE(results.AllFromAnotherThread());
        EXPECT_FALSE(video->IsShowingFullScreenAd());
        // Clears the world so that the next case starts without objects left from this one.
        World::Get().Reset();
    }
}

TEST_F(HouseAdsTest, VideoIsNotReadyWhileACardShowsAndLoadsAgainAfterIt)
{
    video->Initialize("game", true);
    Settle();
    ASSERT_TRUE(video->IsReady());
    auto ad = LoadedInterstitial();
    ad->Show();
    // The loaded video is held back only while another ad's card has the screen, and is ready
    // again once that card closes.
    EXPECT_FALSE(video->IsReady());
    CardButton()->Click();
    Settle();
    EXPECT_TRUE(video->IsReady());

    // An empty placement and a null callback are accepted. Showing uses up the loaded video, so it
    // becomes ready again only after the card closes and another load completes.
    video->Show("", nullptr);
    EXPECT_FALSE(video->IsReady());
    CardButton()->Click();
    Settle(2);
    EXPECT_TRUE(video->IsReady());
}

TEST_F(HouseAdsTest, UnsupportedVideoServiceNeverStarts)
{
    AdServicesSettings settings;
    settings.loadSeconds = 0.0f;
    settings.videoSupported = false;
    Start(settings);
    EXPECT_FALSE(video->IsSupported());
    video->Initialize("game", false);
    Settle();
    // Initialize must have no effect here, even with a frame for a load to run.
    EXPECT_FALSE(video->initialized());
    EXPECT_FALSE(video->IsReady());
}

}  // namespace
