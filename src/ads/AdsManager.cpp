#include "ads/AdsManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<AdsManager> registration("AdsManager", [](TypeBuilder<AdsManager>& t) {
    t.Method("HideBanner", &AdsManager::HideBanner);
    t.Method("ShowBannerAtBottom", &AdsManager::ShowBannerAtBottom);
    t.Method("ShowVideoOrInterstitialAd", &AdsManager::ShowVideoOrInterstitialAd);
    t.Method("ShowInterstitialOrVideoAd", &AdsManager::ShowInterstitialOrVideoAd);
});
}  // namespace

AdsManager* AdsManager::Instance()
{
    if (!live)
        if (AdsManager* found = Object::FindObjectOfType<AdsManager>()) Adopt(*found);
    return live.get();
}

void AdsManager::Adopt(AdsManager& manager)
{
    live = Ref<AdsManager>(&manager);
    Object::DontDestroyOnLoad(manager.gameObject());
}

void AdsManager::Awake()
{
    if (!live) {
        Adopt(*this);
        return;
    }
    if (live.get() != this) Object::Destroy(gameObject());
}

void AdsManager::HideBanner() { requests.emplace_back("HideBanner"); }

void AdsManager::ShowBannerAtBottom() { requests.emplace_back("ShowBannerAtBottom"); }

void AdsManager::ShowVideoOrInterstitialAd() { requests.emplace_back("ShowVideoOrInterstitialAd"); }

void AdsManager::ShowInterstitialOrVideoAd() { requests.emplace_back("ShowInterstitialOrVideoAd"); }
