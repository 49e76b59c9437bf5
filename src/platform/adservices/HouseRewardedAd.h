// A house rewarded ad: a full-screen card that reports the reward of the settings when it has
// counted down to its end; closed early, it reports none. It can be shown once.
#pragma once
#include <memory>

#include "platform/adservices/HouseAdBackend.h"
#include "platform/adservices/RewardedAd.h"

class HouseRewardedAd final : public RewardedAd, public std::enable_shared_from_this<HouseRewardedAd> {
public:
    explicit HouseRewardedAd(std::shared_ptr<HouseAdBackend> backend);

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded && !shown; }
    void Show() override;

private:
    void Finish(unsigned load, const std::string& failure);
    void Closed(bool watched);

    std::shared_ptr<HouseAdBackend> backend;
    unsigned loads = 0;
    bool loaded = false;
    bool shown = false;
};
