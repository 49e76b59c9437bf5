// The game's side of the ad SDK: it creates and loads the banner, the interstitial and the
// rewarded ad, builds their ad request, logs the SDK's events and pays the rewarded ad's coins.
// One per process, made on first use and tied to no scene object.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdEventQueue.h"
#include "ads/BannerSizeAndPosition.h"
#include "platform/adservices/AdFormats.h"
#include "platform/adservices/AdRequest.h"
#include "platform/adservices/BannerView.h"
#include "platform/adservices/InterstitialAd.h"
#include "platform/adservices/RewardedAd.h"

class AdNetworkScript final {
public:
    static constexpr int RewardedAdCoins = 200;

    static AdNetworkScript& Instance();
    // Lets go of the instance and its ads; the next Instance() starts afresh. For quitting and tests,
    // once no ads manager holds the instance any more.
    static void DestroyInstance();
    static bool Exists() { return _instance != nullptr; }

    // Copied from the ads manager at start-up; until then the ad settings' values.
    std::string bannerId, interstitialId, networkRewardedVideoId;
    BannerSizeAndPosition bannerType = BannerSizeAndPosition::SmartBannerTop;  // the banner asked for next
    std::shared_ptr<BannerView> bannerView;
    std::shared_ptr<InterstitialAd> interstitial;
    std::shared_ptr<RewardedAd> rewardedAd;

    void InitializeAdNetwork(const std::string& bannerUnitId, const std::string& interstitialUnitId,
        const std::string& rewardedVideoId, BannerSizeAndPosition bannerTy);
    void RequestBanner();
    void RequestInterstitial();
    void CreateAndLoadRewardedAd();
    AdRequest CreateAdRequest() const;

    void ShowBanner();
    void HideBanner();
    void ShowBannerAtBottomCenter();
    void ShowBannerAtTopCenter();
    void ShowSmartBannerAtTop();
    void ShowSmartBannerAtBottom();

    bool IsInterstitialLoaded() const;
    bool IsNetworkRewardedVideoLoaded() const;
    void ShowInterstitial();
    // Pays RewardedAdCoins into the menu's balance as soon as the ad is shown.
    void ShowRewardedAd();

    // The SDK's events, answered on the main thread: each writes its log line, nothing more.
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const AdReward& reward);
    void HandleRewardedAdClosed();

private:
    AdNetworkScript();

    // A listener for an SDK event that hands it to the main thread's queue.
    template <class... Args>
    static std::function<void(Args...)> OnMainThread(void (AdNetworkScript::*handler)(const Args&...));
    static std::function<void()> OnMainThread(void (AdNetworkScript::*handler)());

    void SubscribeBanner();
    void SubscribeInterstitial();
    void SubscribeRewardedAd();

    static inline std::unique_ptr<AdNetworkScript> _instance;
};
