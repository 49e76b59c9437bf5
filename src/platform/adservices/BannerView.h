// A banner of an ad SDK: a strip at the top or bottom of the screen that shows itself as soon as
// it has loaded. Called on the main thread; its events may come from any thread.
#pragma once
#include <string>

#include "platform/adservices/AdEvent.h"
#include "platform/adservices/AdRequest.h"

class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Takes the banner off the screen for good; it raises nothing afterwards.
    virtual void Destroy() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;  // the SDK's message
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;
};
