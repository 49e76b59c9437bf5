/*
 * Keeps one banner, one interstitial and one rewarded ad for the game, and pays coins when a
 * rewarded ad is shown. Each request follows the same path: create the ad from its stored unit id,
 * subscribe the handlers, then load. The SDK's events pass through AdEventQueue, so the handlers
 * run on the main thread, where they look up the current instance and write a log line.
 * InitializeAdNetwork stores the ids and banner kind and starts all three loads; until an ad has
 * been requested, its pointer is empty and the show and query methods allow for that.
 */
#include "ads/AdNetworkScript.h"

#include <charconv>
#include <utility>

#include "menu/MainMenue.h"
#include "platform/adservices/AdServices.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace {

std::pair<AdSize, AdPosition> SizeAndPosition(BannerSizeAndPosition kind)
{
    switch (kind) {
    case BannerSizeAndPosition::BannerTopCenter:
        return {AdSize::Banner, AdPosition::Top};
    case BannerSizeAndPosition::BannerTopRight:
        return {AdSize::Banner, AdPosition::TopRight};
    case BannerSizeAndPosition::BannerTopLeft:
        return {AdSize::Banner, AdPosition::TopLeft};
    case BannerSizeAndPosition::SmartBannerTop:
        return {AdSize::SmartBanner, AdPosition::Top};
    case BannerSizeAndPosition::BannerBottomCenter:
        return {AdSize::Banner, AdPosition::Bottom};
    case BannerSizeAndPosition::BannerBottomRight:
        return {AdSize::Banner, AdPosition::BottomRight};
    case BannerSizeAndPosition::BannerBottomLeft:
        return {AdSize::Banner, AdPosition::BottomLeft};
    case BannerSizeAndPosition::SmartBannerBottom:
        return {AdSize::SmartBanner, AdPosition::Bottom};
    }
    // Reached only by a value outside the cases above, which gets a smart banner at the top.
    return {AdSize::SmartBanner, AdPosition::Top};
}

// A double as it reads by default: 200 as "200", 2.5 as "2.5", nothing trailing.
std::string Amount(double amount)
{
    // The shortest text that reads back as the same double is at most 24 characters, so 32 is
    // enough. It may use an exponent where that is shorter: 100000 gives 1e+05.
    char text[32];
    auto [end, fault] = std::to_chars(std::begin(text), std::end(text), amount);
    if (fault != std::errc()) return "0";
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(text, end);
}

}  // namespace

// Created on first use and without a lock, so calls must stay on the main thread.
AdNetworkScript& AdNetworkScript::Instance()
{
    if (!_instance) _instance.reset(new AdNetworkScript());
    return *_instance;
}

// Events still queued when the instance goes find _instance empty and do nothing. If Instance has
// made a new one by then, they run on that one. The rewarded ad is only released here, without a
// Destroy call.
void AdNetworkScript::DestroyInstance()
{
    if (_instance) {
        if (_instance->bannerView) _instance->bannerView->Destroy();
        if (_instance->interstitial) _instance->interstitial->Destroy();
    }
    _instance.reset();
}

// Starts with the ids from the settings, which InitializeAdNetwork can replace. Nothing is
// requested yet.
AdNetworkScript::AdNetworkScript()
    : bannerId(AdServices::Settings().bannerId), interstitialId(AdServices::Settings().interstitialId),
      networkRewardedVideoId(AdServices::Settings().networkRewardedVideoId)
{
}

// The queue is found here, on the main thread, and only posted to from the SDK's threads.
template <class... Args>
std::function<void(Args...)> AdNetworkScript::OnMainThread(void (AdNetworkScript::*handler)(const Args&...))
{
    AdEventQueue* queue = &AdEventQueue::Main();
    // Captures the queue and the method but not this, so an event that arrives after
    // DestroyInstance touches no dead object. Arguments are taken by value and copied into the
    // posted handler, because it runs after the SDK's call may have returned.
    return [queue, handler](Args... args) {
        queue->Post([handler, args...] {
            if (_instance) (_instance.get()->*handler)(args...);
        });
    };
}

// The overload for events without arguments; as a non-template it is preferred over the template
// with an empty pack.
std::function<void()> AdNetworkScript::OnMainThread(void (AdNetworkScript::*handler)())
{
    AdEventQueue* queue = &AdEventQueue::Main();
    return [queue, handler] {
        queue->Post([handler] {
            if (_instance) (_instance.get()->*handler)();
        });
    };
}

// The ids and the banner kind must be stored before the three requests, which read them from the
// members.
void AdNetworkScript::InitializeAdNetwork(const std::string& bannerUnitId,
    const std::string& interstitialUnitId, const std::string& rewardedVideoId, BannerSizeAndPosition bannerTy)
{
    bannerId = bannerUnitId;
    interstitialId = interstitialUnitId;
    networkRewardedVideoId = rewardedVideoId;
    bannerType = bannerTy;
    RequestBanner();
    RequestInterstitial();
    CreateAndLoadRewardedAd();
}

// The banner, interstitial and rewarded loads all use this request, so a change here reaches all
// three.
AdRequest AdNetworkScript::CreateAdRequest() const
{
    // Stays inside the game: house ads send nothing anywhere.
    return AdRequest::Builder()
        .AddTestDevice("SIMULATOR")
        .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
        .AddKeyword("game")
        .SetGender(AdGender::Male)
        .SetBirthday({1985, 1, 1})
        .TagForChildDirectedTreatment(false)
        .AddExtra("color_bg", "9B30FF")
        .Build();
}

void AdNetworkScript::RequestBanner()
{
    if (bannerView) bannerView->Destroy();
    auto [size, position] = SizeAndPosition(bannerType);
    bannerView = AdServices::Sdk().CreateBanner(bannerId, size, position);
    // Subscribed before loading, so that a result that comes back quickly still finds its
    // handlers.
    SubscribeBanner();
    bannerView->LoadAd(CreateAdRequest());
}

void AdNetworkScript::RequestInterstitial()
{
    if (interstitial) interstitial->Destroy();
    interstitial = AdServices::Sdk().CreateInterstitial(interstitialId);
    SubscribeInterstitial();
    interstitial->LoadAd(CreateAdRequest());
}

void AdNetworkScript::CreateAndLoadRewardedAd()
{
    // The previous rewarded ad is let go, not destroyed: one still on screen plays out.
    rewardedAd = AdServices::Sdk().CreateRewardedAd(networkRewardedVideoId);
    SubscribeRewardedAd();
    rewardedAd->LoadAd(CreateAdRequest());
}

// Must run for each new banner view, since the subscriptions belong to the view and not to this
// object.
void AdNetworkScript::SubscribeBanner()
{
    bannerView->OnAdLoaded.Subscribe(OnMainThread(&AdNetworkScript::HandleAdLoaded));
    bannerView->OnAdFailedToLoad.Subscribe(OnMainThread(&AdNetworkScript::HandleAdFailedToLoad));
    bannerView->OnAdOpening.Subscribe(OnMainThread(&AdNetworkScript::HandleAdOpened));
    bannerView->OnAdClosed.Subscribe(OnMainThread(&AdNetworkScript::HandleAdClosed));
    bannerView->OnAdLeavingApplication.Subscribe(OnMainThread(&AdNetworkScript::HandleAdLeftApplication));
}

void AdNetworkScript::SubscribeInterstitial()
{
    interstitial->OnAdLoaded.Subscribe(OnMainThread(&AdNetworkScript::HandleInterstitialLoaded));
    interstitial->OnAdFailedToLoad.Subscribe(OnMainThread(&AdNetworkScript::HandleInterstitialFailedToLoad));
    interstitial->OnAdOpening.Subscribe(OnMainThread(&AdNetworkScript::HandleInterstitialOpened));
    interstitial->OnAdClosed.Subscribe(OnMainThread(&AdNetworkScript::HandleInterstitialClosed));
    interstitial->OnAdLeavingApplication.Subscribe(
        OnMainThread(&AdNetworkScript::HandleInterstitialLeftApplication));
}

// Unlike the other two kinds, a rewarded ad also reports a failure to show and an earned reward,
// and has no leaving-application event here.
void AdNetworkScript::SubscribeRewardedAd()
{
    rewardedAd->OnAdLoaded.Subscribe(OnMainThread(&AdNetworkScript::HandleRewardedAdLoaded));
    rewardedAd->OnAdFailedToLoad.Subscribe(OnMainThread(&AdNetworkScript::HandleRewardedAdFailedToLoad));
    rewardedAd->OnAdOpening.Subscribe(OnMainThread(&AdNetworkScript::HandleRewardedAdOpening));
    rewardedAd->OnAdFailedToShow.Subscribe(OnMainThread(&AdNetworkScript::HandleRewardedAdFailedToShow));
    rewardedAd->OnUserEarnedReward.Subscribe(OnMainThread(&AdNetworkScript::HandleUserEarnedReward));
    rewardedAd->OnAdClosed.Subscribe(OnMainThread(&AdNetworkScript::HandleRewardedAdClosed));
}

void AdNetworkScript::ShowBanner()
{
    if (bannerView) bannerView->Show();
}

void AdNetworkScript::HideBanner()
{
    if (bannerView) bannerView->Hide();
}

// The kind is stored because RequestBanner reads it, and it stays in force for later requests. The
// present banner is destroyed and a new one loaded in its place; the three methods below work the
// same way.
void AdNetworkScript::ShowBannerAtBottomCenter()
{
    bannerType = BannerSizeAndPosition::BannerBottomCenter;
    RequestBanner();
}

void AdNetworkScript::ShowBannerAtTopCenter()
{
    bannerType = BannerSizeAndPosition::BannerTopCenter;
    RequestBanner();
}

void AdNetworkScript::ShowSmartBannerAtTop()
{
    bannerType = BannerSizeAndPosition::SmartBannerTop;
    RequestBanner();
}

void AdNetworkScript::ShowSmartBannerAtBottom()
{
    bannerType = BannerSizeAndPosition::SmartBannerBottom;
    RequestBanner();
}

// Also false before the first request, while there is no interstitial at all.
bool AdNetworkScript::IsInterstitialLoaded() const { return interstitial && interstitial->IsLoaded(); }

bool AdNetworkScript::IsNetworkRewardedVideoLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void AdNetworkScript::ShowInterstitial()
{
    if (!IsInterstitialLoaded()) {
        Debug::Log("Interstitial is not ready yet");
        return;
    }
    interstitial->Show();
    RequestInterstitial();
}

void AdNetworkScript::ShowRewardedAd()
{
    // Looked up on each call, before the load check, because both outcomes use the menu: one opens
    // its panel, the other pays into its balance. Either the object or its component may be
    // absent, which leaves menu null.
    GameObject* manager = GameObject::FindWithTag("ScriptManager");
    MainMenue* menu = manager ? manager->GetComponent<MainMenue>() : nullptr;
    if (!IsNetworkRewardedVideoLoaded()) {
        if (menu && menu->AdNotLoadedPanel) menu->AdNotLoadedPanel->SetActive(true);
        return;
    }
    // Show must come first: the next call puts a new, still loading ad in rewardedAd.
    rewardedAd->Show();
    CreateAndLoadRewardedAd();
    // Paid on showing, whatever the SDK reports later; the balance is stored at once.
    if (!menu) return;
    // A fixed sum, independent of the amount the SDK reports to HandleUserEarnedReward.
    menu->PlayerCoin += RewardedAdCoins;
    menu->CoinsTextFunc();
}

// This and the handlers below only log, so no game state depends on whether or when an event
// arrives.
void AdNetworkScript::HandleAdLoaded() { Debug::Log("HandleAdLoaded event received"); }

void AdNetworkScript::HandleAdFailedToLoad(const std::string& message)
{
    // The logged name differs from the method's, so search the log for HandleFailedToReceiveAd.
    Debug::Log("HandleFailedToReceiveAd event received with message: " + message);
}

void AdNetworkScript::HandleAdOpened() { Debug::Log("HandleAdOpened event received"); }

void AdNetworkScript::HandleAdClosed() { Debug::Log("HandleAdClosed event received"); }

void AdNetworkScript::HandleAdLeftApplication() { Debug::Log("HandleAdLeftApplication event received"); }

void AdNetworkScript::HandleInterstitialLoaded() { Debug::Log("HandleInterstitialLoaded event received"); }

void AdNetworkScript::HandleInterstitialFailedToLoad(const std::string& message)
{
    Debug::Log("HandleInterstitialFailedToLoad event received with message: " + message);
}

void AdNetworkScript::HandleInterstitialOpened() { Debug::Log("HandleInterstitialOpened event received"); }

void AdNetworkScript::HandleInterstitialClosed() { Debug::Log("HandleInterstitialClosed event received"); }

void AdNetworkScript::HandleInterstitialLeftApplication()
{
    Debug::Log("HandleInterstitialLeftApplication event received");
}

void AdNetworkScript::HandleRewardedAdLoaded() { Debug::Log("HandleRewardedAdLoaded event received"); }

void AdNetworkScript::HandleRewardedAdFailedToLoad(const std::string& message)
{
    Debug::Log("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void AdNetworkScript::HandleRewardedAdOpening() { Debug::Log("HandleRewardedAdOpening event received"); }

void AdNetworkScript::HandleRewardedAdFailedToShow(const std::string& message)
{
    Debug::Log("HandleRewardedAdFailedToShow event received with message: " + message);
}

// Pays nothing: ShowRewardedAd has already added the coins, and adding them here too would pay
// twice. A reward of 200 with type coins logs "HandleRewardedAdRewarded event received for 200
// coins".
void AdNetworkScript::HandleUserEarnedReward(const AdReward& reward)
{
    Debug::Log("HandleRewardedAdRewarded event received for " + Amount(reward.amount) + " " + reward.type);
}

void AdNetworkScript::HandleRewardedAdClosed() { Debug::Log("HandleRewardedAdClosed event received"); }
