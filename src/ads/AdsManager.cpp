/*
 * Routes ad requests to two back ends: banners, interstitials and the ad SDK's rewarded ad go
 * through adNetwork, videos through AdServices::Video(). Awake settles which manager is the live
 * one, and Start then connects that one to both back ends. Until Start has run, adNetwork is null,
 * and requests meant for it are recorded but go no further. Video results come back through the
 * main event queue to a handler that writes a log line.
 */
#include "ads/AdsManager.h"

#include "ads/AdEventQueue.h"
#include "ads/AdNetworkScript.h"
#include "platform/adservices/AdServices.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {

const TypeRegistration<AdsManager> registration("AdsManager", [](TypeBuilder<AdsManager>& t) {
    // The names carry no values of their own, so they follow the enum's declaration order:
    // BannerTopCenter is 0 and SmartBannerBottom is 7. A new kind has to go in at the same
    // position in both lists.
    t.Field("bannerSizePos", &AdsManager::bannerSizePos,
        {"BannerTopCenter", "BannerTopRight", "BannerTopLeft", "SmartBannerTop", "BannerBottomCenter",
            "BannerBottomRight", "BannerBottomLeft", "SmartBannerBottom"});
    t.Field("bannerId", &AdsManager::bannerId);
    t.Field("interstitialId", &AdsManager::interstitialId);
    t.Field("networkRewardedVideoId", &AdsManager::networkRewardedVideoId);
    t.Field("androidGameId", &AdsManager::androidGameId);
    t.Field("videoTestAds", &AdsManager::videoTestAds);
    t.Field("rewardedVideoPlacementId", &AdsManager::rewardedVideoPlacementId);
    t.Field("placementId", &AdsManager::placementId);
    t.Method("ShowBanner", &AdsManager::ShowBanner);
    t.Method("ShowBannerAtBottom", &AdsManager::ShowBannerAtBottom);
    t.Method("ShowBannerAtTop", &AdsManager::ShowBannerAtTop);
    t.Method("ShowSmartBannerAtTop", &AdsManager::ShowSmartBannerAtTop);
    t.Method("ShowSmartBannerAtBottom", &AdsManager::ShowSmartBannerAtBottom);
    t.Method("HideBanner", &AdsManager::HideBanner);
    t.Method("ShowInterstitialAd", &AdsManager::ShowInterstitialAd);
    t.Method("ShowNetworkRewardedVideoAd", &AdsManager::ShowNetworkRewardedVideoAd);
    t.Method("ShowVideoAd", &AdsManager::ShowVideoAd);
    t.Method("ShowAd", &AdsManager::ShowAd);
    t.Method("ShowVideoRewardedAd", &AdsManager::ShowVideoRewardedAd);
    t.Method("ShowRewardedAd", &AdsManager::ShowRewardedAd);
    t.Method("ShowVideoOrInterstitialAd", &AdsManager::ShowVideoOrInterstitialAd);
    t.Method("ShowInterstitialOrVideoAd", &AdsManager::ShowInterstitialOrVideoAd);
});

// The lines differ in severity as well as wording. The talk of a reward is only text: no coins are
// paid on this path.
void LogResult(ShowResult result)
{
    switch (result) {
    case ShowResult::Failed:
        Debug::LogError("Video failed to show");
        break;
    case ShowResult::Skipped:
        Debug::LogWarning("Video was skipped - Do NOT reward the player");
        break;
    case ShowResult::Finished:
        Debug::Log("Video completed - Offer a reward to the player");
        break;
    }
}

}  // namespace

// Settings are read once, at construction, so AdServices::Configure has to run before a scene
// creates a manager. bannerSizePos is not among the settings and keeps the header's default.
AdsManager::AdsManager()
    : bannerId(AdServices::Settings().bannerId), interstitialId(AdServices::Settings().interstitialId),
      networkRewardedVideoId(AdServices::Settings().networkRewardedVideoId),
      androidGameId(AdServices::Settings().androidGameId), videoTestAds(AdServices::Settings().videoTestAds),
      rewardedVideoPlacementId(AdServices::Settings().rewardedVideoPlacementId),
      placementId(AdServices::Settings().placementId)
{
}

// The scene is searched only while no manager is adopted. A manager found here may be adopted
// ahead of its own Awake, which then recognises itself and changes nothing.
AdsManager* AdsManager::Instance()
{
    if (!_instance)
        if (AdsManager* found = Object::FindObjectOfType<AdsManager>()) Adopt(*found);
    return _instance.get();
}

// Keeps the manager's whole game object across scene loads, so its other components stay too.
void AdsManager::Adopt(AdsManager& manager)
{
    _instance = Ref<AdsManager>(&manager);
    Object::DontDestroyOnLoad(manager.gameObject());
}

void AdsManager::Awake()
{
    if (!_instance) {
        Adopt(*this);
        return;
    }
    // The comparison spares a manager that Instance() has already adopted. For a second one the
    // whole game object goes, not just this component.
    if (_instance.get() != this) Object::Destroy(gameObject());
}

void AdsManager::Start()
{
    // A copy on its way out must not ask for ads again over the live manager's.
    if (_instance.get() != this) return;
    // The two empty strings are ignored by InitAdNetwork, which reads the banner and interstitial
    // identifiers from the fields; only the third argument counts.
    InitAdNetwork("", "", networkRewardedVideoId);
    VideoAdService& video = AdServices::Video();
    if (video.IsSupported()) video.Initialize(androidGameId, videoTestAds);
}

void AdsManager::InitAdNetwork(const std::string&, const std::string&, const std::string& rewardedVideo)
{
    // A borrowed pointer: AdNetworkScript owns its instance, so no manager may use it after
    // DestroyInstance(). Game::ShutDown therefore resets the world before that call.
    adNetwork = &AdNetworkScript::Instance();
    adNetwork->InitializeAdNetwork(bannerId, interstitialId, rewardedVideo, bannerSizePos);
}

// Called before the back end is looked at, so the log shows what was asked, not what was shown. At
// 64 entries the oldest is dropped first: the 65th request pushes out the first.
void AdsManager::Record(const char* operation)
{
    if (requests.size() >= RequestLogSize) requests.erase(requests.begin());
    requests.emplace_back(operation);
}

// Unlike the placed variants below, this leaves bannerType alone and makes no request of its own
// for a new banner.
void AdsManager::ShowBanner()
{
    Record("ShowBanner");
    if (adNetwork) adNetwork->ShowBanner();
}

void AdsManager::RequestBannerAt(BannerSizeAndPosition kind)
{
    if (!adNetwork) return;
    // RequestBanner takes no argument and goes by bannerType, so the kind must be set first. It
    // stays set for later requests, while bannerSizePos keeps the start-up choice.
    adNetwork->bannerType = kind;
    adNetwork->RequestBanner();
}

void AdsManager::ShowBannerAtBottom()
{
    Record("ShowBannerAtBottom");
    RequestBannerAt(BannerSizeAndPosition::BannerBottomCenter);
}

void AdsManager::ShowBannerAtTop()
{
    Record("ShowBannerAtTop");
    RequestBannerAt(BannerSizeAndPosition::BannerTopCenter);
}

void AdsManager::ShowSmartBannerAtTop()
{
    Record("ShowSmartBannerAtTop");
    RequestBannerAt(BannerSizeAndPosition::SmartBannerTop);
}

void AdsManager::ShowSmartBannerAtBottom()
{
    Record("ShowSmartBannerAtBottom");
    RequestBannerAt(BannerSizeAndPosition::SmartBannerBottom);
}

void AdsManager::HideBanner()
{
    Record("HideBanner");
    if (adNetwork) adNetwork->HideBanner();
}

void AdsManager::ShowInterstitialAd()
{
    Record("ShowInterstitialAd");
    if (adNetwork) adNetwork->ShowInterstitial();
}

// Not to be confused with ShowRewardedAd below, which plays a video and only logs the result; this
// one leads to the 200 coins of RewardedAdCoins.
void AdsManager::ShowNetworkRewardedVideoAd()
{
    Record("ShowNetworkRewardedVideoAd");
    if (adNetwork) adNetwork->ShowRewardedAd();
}

void AdsManager::ShowVideoAd()
{
    Record("ShowVideoAd");
    PlayVideo(placementId, &AdsManager::HandleShowResult);
}

// Plays the same placement with the same handler as ShowVideoAd; only the recorded name differs.
void AdsManager::ShowAd()
{
    Record("ShowAd");
    PlayVideo(placementId, &AdsManager::HandleShowResult);
}

void AdsManager::ShowVideoRewardedAd()
{
    Record("ShowVideoRewardedAd");
    PlayVideo(rewardedVideoPlacementId, &AdsManager::HandleShowRewardedResult);
}

void AdsManager::ShowRewardedAd()
{
    Record("ShowRewardedAd");
    PlayVideo(rewardedVideoPlacementId, &AdsManager::HandleShowRewardedResult);
}

void AdsManager::PlayVideo(const std::string& placement, void (AdsManager::*handler)(ShowResult))
{
    // The answer comes on the service's thread; the manager hears it on the main thread.
    AdEventQueue* queue = &AdEventQueue::Main();
    // The answer may arrive after the manager has been destroyed, so the callback carries a Ref
    // instead of a bare this. It is resolved only inside the posted function, on the main thread,
    // and a null there drops the result.
    Ref<AdsManager> self(this);
    AdServices::Video().Show(placement, [queue, self, handler](ShowResult result) {
        queue->Post([self, handler, result] {
            if (AdsManager* manager = self.get()) (manager->*handler)(result);
        });
    });
}

void AdsManager::ShowVideoOrInterstitialAd()
{
    Record("ShowVideoOrInterstitialAd");
    // The interstitial is requested without asking whether it has loaded. With no video ready and
    // no adNetwork, only the log entry remains.
    if (AdServices::Video().IsReady())
        PlayVideo(placementId, &AdsManager::HandleShowResult);
    else if (adNetwork)
        adNetwork->ShowInterstitial();
}

void AdsManager::ShowInterstitialOrVideoAd()
{
    Record("ShowInterstitialOrVideoAd");
    // ShowInterstitial returns nothing, so whether to fall back on a video has to be decided
    // beforehand by asking if an interstitial has loaded.
    if (adNetwork && adNetwork->IsInterstitialLoaded())
        adNetwork->ShowInterstitial();
    else if (AdServices::Video().IsReady())
        PlayVideo(placementId, &AdsManager::HandleShowResult);
}

void AdsManager::HandleShowResult(ShowResult result) { LogResult(result); }

void AdsManager::HandleShowRewardedResult(ShowResult result) { LogResult(result); }
