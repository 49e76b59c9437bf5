// The one place the menu and the missions ask for advertisements. This stand-in keeps the
// requests in order instead of showing anything; nothing in the game waits for an answer.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AdsManager final : public Component {
public:
    // The live manager; when there is none yet, the one in the loaded scene becomes it and
    // survives scene loads. Null when no scene has one: the request is then simply not made.
    static AdsManager* Instance();

    void HideBanner();
    void ShowBannerAtBottom();
    // A video first, an interstitial when no video is ready.
    void ShowVideoOrInterstitialAd();
    // An interstitial first, a video when no interstitial has loaded.
    void ShowInterstitialOrVideoAd();

    // Every request made of this manager, oldest first, by operation name.
    const std::vector<std::string>& Requests() const { return requests; }
    void ClearRequests() { requests.clear(); }

    // The first manager to wake serves the whole run; copies that come with a later scene
    // load remove themselves, so returning to the menu leaves one manager.
    void Awake() override;

private:
    static void Adopt(AdsManager& manager);

    static inline Ref<AdsManager> live;
    std::vector<std::string> requests;
};
