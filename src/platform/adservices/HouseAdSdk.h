// The built-in ad SDK: house banners, interstitials and rewarded ads that promote the game's own
// features, drawn by the game itself, with the latency, fill and failures of the ad settings.
#pragma once
#include <memory>

#include "platform/adservices/AdSdk.h"
#include "platform/adservices/HouseAdBackend.h"

class HouseAdSdk final : public AdSdk {
public:
    explicit HouseAdSdk(std::shared_ptr<HouseAdBackend> backend) : backend(std::move(backend)) { }

    std::shared_ptr<BannerView> CreateBanner(
        const std::string& adUnitId, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    bool IsShowingFullScreenAd() const override { return backend->CardShowing(); }

    HouseAdBackend& house() const { return *backend; }

private:
    std::shared_ptr<HouseAdBackend> backend;
};
