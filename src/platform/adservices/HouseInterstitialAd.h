// A house interstitial: a full-screen card that closes itself after a countdown, or at once with
// its close button. It can be shown once.
#pragma once
#include <memory>

#include "platform/adservices/HouseAdBackend.h"
#include "platform/adservices/InterstitialAd.h"

class HouseInterstitialAd final : public InterstitialAd,
                                  public std::enable_shared_from_this<HouseInterstitialAd> {
public:
    explicit HouseInterstitialAd(std::shared_ptr<HouseAdBackend> backend);

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded && !shown && !destroyed; }
    void Show() override;
    void Destroy() override { destroyed = true; }

private:
    void Finish(unsigned load, const std::string& failure);

    std::shared_ptr<HouseAdBackend> backend;
    unsigned loads = 0;
    bool loaded = false;
    bool shown = false;
    bool destroyed = false;
};
