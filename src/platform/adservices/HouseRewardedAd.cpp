/*
 * Runs a rewarded ad through load, show and close, reporting each stage as an event raised through
 * the backend. LoadAd schedules Finish, which arms the ad; Show spends it and hands the backend a
 * card whose end comes back to Closed.
 */
#include "platform/adservices/HouseRewardedAd.h"

HouseRewardedAd::HouseRewardedAd(std::shared_ptr<HouseAdBackend> backend) : backend(std::move(backend)) { }

void HouseRewardedAd::LoadAd(const AdRequest&)
{
    unsigned load = ++loads;
    std::string failure = backend->LoadOutcome();
    // A weak pointer, so a pending load does not keep an abandoned ad alive.
    std::weak_ptr<HouseRewardedAd> self = weak_from_this();
    backend->After(backend->settings().loadSeconds, [self, load, failure] {
        if (auto ad = self.lock()) ad->Finish(load, failure);
    });
}

void HouseRewardedAd::Finish(unsigned load, const std::string& failure)
{
    if (load != loads) return;
    if (!failure.empty()) {
        backend->Raise(OnAdFailedToLoad, failure);
        return;
    }
    loaded = true;
    // A fresh successful load makes an ad that was already shown showable again.
    shown = false;
    backend->Raise(OnAdLoaded);
}

void HouseRewardedAd::Show()
{
    if (!IsLoaded()) {
        backend->Raise(OnAdFailedToShow, std::string("The rewarded ad is not ready"));
        return;
    }
    // A failed show spends the ad, as a real one would be.
    shown = true;
    if (const std::string& failure = backend->settings().showError; !failure.empty()) {
        backend->Raise(OnAdFailedToShow, failure);
        return;
    }
    // The card's callback owns the ad, keeping it alive until the card has reported its end.
    auto self = shared_from_this();
    HouseAdCardLook look {"Rewarded advertisement", "Close", backend->settings().cardSeconds, false};
    if (!backend->ShowCard(look, [self](bool watched) { self->Closed(watched); })) {
        backend->Raise(OnAdFailedToShow, std::string("Another ad is on screen"));
        return;
    }
    backend->Raise(OnAdOpening);
}

// The reward is raised before the close, and its amount and type are read from the settings at
// this moment. A card closed early raises OnAdClosed alone.
void HouseRewardedAd::Closed(bool watched)
{
    if (watched)
        backend->Raise(
            OnUserEarnedReward, AdReward {backend->settings().rewardAmount, backend->settings().rewardType});
    backend->Raise(OnAdClosed);
}
