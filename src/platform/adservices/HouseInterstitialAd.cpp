#include "platform/adservices/HouseInterstitialAd.h"

HouseInterstitialAd::HouseInterstitialAd(std::shared_ptr<HouseAdBackend> backend)
    : backend(std::move(backend))
{
}

void HouseInterstitialAd::LoadAd(const AdRequest&)
{
    if (destroyed) return;
    unsigned load = ++loads;
    std::string failure = backend->LoadOutcome();
    std::weak_ptr<HouseInterstitialAd> self = weak_from_this();
    backend->After(backend->settings().loadSeconds, [self, load, failure] {
        if (auto ad = self.lock()) ad->Finish(load, failure);
    });
}

void HouseInterstitialAd::Finish(unsigned load, const std::string& failure)
{
    if (destroyed || load != loads) return;
    if (!failure.empty()) {
        backend->Raise(OnAdFailedToLoad, failure);
        return;
    }
    loaded = true;
    shown = false;
    backend->Raise(OnAdLoaded);
}

void HouseInterstitialAd::Show()
{
    // An interstitial reports no failure to show: one that cannot open simply stays unseen.
    if (!IsLoaded() || !backend->settings().showError.empty()) return;
    // The card keeps the ad alive until it closes, even when the game has moved on to the next one.
    auto self = shared_from_this();
    HouseAdCardLook look {"Advertisement", "Close", backend->settings().cardSeconds, false};
    if (!backend->ShowCard(look, [self](bool) { self->backend->Raise(self->OnAdClosed); })) return;
    shown = true;
    backend->Raise(OnAdOpening);
}
