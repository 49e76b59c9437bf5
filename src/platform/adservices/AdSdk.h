// The ad SDK that serves banners, interstitials and rewarded ads, each for an ad unit identifier.
// The game holds what it creates; a new load asks for a fresh ad.
#pragma once
#include <memory>
#include <string>

#include "platform/adservices/AdFormats.h"
#include "platform/adservices/BannerView.h"
#include "platform/adservices/InterstitialAd.h"
#include "platform/adservices/RewardedAd.h"

class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual std::shared_ptr<BannerView> CreateBanner(
        const std::string& adUnitId, AdSize size, AdPosition position)
        = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;

    // Whether an interstitial or rewarded ad covers the screen right now.
    virtual bool IsShowingFullScreenAd() const { return false; }
};
