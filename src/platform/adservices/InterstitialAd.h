// A full-screen ad of an ad SDK shown between two moments of play; it can be shown once.
// Called on the main thread; its events may come from any thread.
#pragma once
#include <string>

#include "platform/adservices/AdEvent.h"
#include "platform/adservices/AdRequest.h"

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // Frees the ad: it loads no more. One already on screen plays out and still reports its close.
    virtual void Destroy() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;
};
