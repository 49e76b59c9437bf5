// A full-screen ad of an ad SDK that reports a reward when the player has watched it through.
// Called on the main thread; its events may come from any thread.
#pragma once
#include <string>

#include "platform/adservices/AdEvent.h"
#include "platform/adservices/AdFormats.h"
#include "platform/adservices/AdRequest.h"

class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<std::string> OnAdFailedToShow;
    AdEvent<AdReward> OnUserEarnedReward;
    AdEvent<> OnAdClosed;
};
