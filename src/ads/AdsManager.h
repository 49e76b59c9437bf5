// The one place the menu and the missions ask for advertisements: banners, interstitials,
// rewarded ads and videos. The first manager to wake serves the whole run, across scene loads;
// nothing in the game waits for an answer.
#pragma once
#include <string>
#include <vector>

#include "ads/BannerSizeAndPosition.h"
#include "platform/adservices/VideoAdService.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdNetworkScript;

class AdsManager final : public Component {
public:
    using BannerSizeAndPosition = ::BannerSizeAndPosition;

    // The live manager; when there is none yet, the one in the loaded scene becomes it and
    // survives scene loads. Null when no scene has one: the request is then simply not made.
    static AdsManager* Instance();
    // Sends one request to the live manager, if there is one; callers never wait for an ad.
    static void Request(void (AdsManager::*request)())
    {
        if (AdsManager* ads = Instance()) (ads->*request)();
    }

    AdNetworkScript* adNetwork = nullptr;  // the ad SDK's side, from InitAdNetwork on
    BannerSizeAndPosition bannerSizePos = BannerSizeAndPosition::SmartBannerTop;  // asked for at start-up
    // The identifiers and placements start as the ad settings have them; a scene may set its own.
    std::string bannerId;
    std::string interstitialId;
    std::string networkRewardedVideoId;
    std::string androidGameId;
    bool videoTestAds = false;
    std::string rewardedVideoPlacementId;  // empty: the video service's default placement
    std::string placementId;

    AdsManager();

    // Copies that come with a later scene load remove themselves, so returning to the menu leaves
    // one manager.
    void Awake() override;
    // Asks for every kind of ad at once and starts the video service.
    void Start() override;

    // banID and interID are not used: the manager's own identifiers go to the ad SDK.
    void InitAdNetwork(
        const std::string& banID, const std::string& interID, const std::string& rewardedVideo);

    void ShowBanner();
    // The banner operations that name a place ask for a fresh banner there; the ad SDK shows it as
    // soon as it has loaded.
    void ShowBannerAtBottom();
    void ShowBannerAtTop();
    void ShowSmartBannerAtTop();
    void ShowSmartBannerAtBottom();
    void HideBanner();
    void ShowInterstitialAd();
    void ShowNetworkRewardedVideoAd();  // the ad SDK's rewarded ad, which pays coins in the menu
    void ShowVideoAd();
    void ShowAd();
    void ShowVideoRewardedAd();
    void ShowRewardedAd();
    // A video first, an interstitial when no video is ready.
    void ShowVideoOrInterstitialAd();
    // An interstitial first, a video when no interstitial has loaded, else nothing.
    void ShowInterstitialOrVideoAd();

    // How a video ended, answered on the main thread: a log line, no reward.
    void HandleShowResult(ShowResult result);
    void HandleShowRewardedResult(ShowResult result);

    // The operations asked of this manager, oldest first, by name (the latest RequestLogSize).
    const std::vector<std::string>& Requests() const { return requests; }
    void ClearRequests() { requests.clear(); }
    static constexpr size_t RequestLogSize = 64;

private:
    static void Adopt(AdsManager& manager);
    void Record(const char* operation);
    void PlayVideo(const std::string& placement, void (AdsManager::*handler)(ShowResult));
    void RequestBannerAt(BannerSizeAndPosition kind);

    static inline Ref<AdsManager> _instance;
    std::vector<std::string> requests;
};
