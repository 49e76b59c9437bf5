// Ad services that record what the game asks of them and answer when a test says so, and a fixture
// that puts them in service with a clean engine and a fresh ad network.
#pragma once
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "ads/AdEventQueue.h"
#include "ads/AdNetworkScript.h"
#include "platform/adservices/AdSdk.h"
#include "platform/adservices/AdServices.h"
#include "platform/adservices/VideoAdService.h"
#include "platform/prefs/PlayerPrefs.h"

// Records what the game asks of its ad services in plain public fields, and lets a test write
// loaded, ready or supported to choose what the game sees next. FakeAdSdk keeps a shared pointer
// to each ad in order of creation, so a test can still inspect one the game has destroyed. No ad
// loads or raises an event by itself: tests raise the events, and a video result comes through
// Answer. FakeAdsFixture puts both services in place before the test body and removes them
// afterwards.
struct FakeBanner final : BannerView {
    AdSize size;
    AdPosition position;
    std::vector<AdRequest> loads;
    int shows = 0;
    bool hidden = false;
    bool destroyed = false;

    FakeBanner(AdSize size, AdPosition position) : size(size), position(position) { }
    void LoadAd(const AdRequest& request) override { loads.push_back(request); }
    void Show() override { ++shows; }
    void Hide() override { hidden = true; }
    void Destroy() override { destroyed = true; }
};

// LoadAd only records the request; loaded stays false until a test sets it. Destroy sets a flag
// and leaves the object usable.
struct FakeInterstitial final : InterstitialAd {
    std::vector<AdRequest> loads;
    bool loaded = false;
    int shows = 0;
    bool destroyed = false;

    void LoadAd(const AdRequest& request) override { loads.push_back(request); }
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }
};

struct FakeRewardedAd final : RewardedAd {
    std::vector<AdRequest> loads;
    bool loaded = false;
    int shows = 0;

    void LoadAd(const AdRequest& request) override { loads.push_back(request); }
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++shows; }
};

struct FakeAdSdk final : AdSdk {
    std::vector<std::shared_ptr<FakeBanner>> banners;
    std::vector<std::shared_ptr<FakeInterstitial>> interstitials;
    std::vector<std::shared_ptr<FakeRewardedAd>> rewardedAds;

    std::shared_ptr<BannerView> CreateBanner(const std::string&, AdSize size, AdPosition position) override
    {
        // emplace_back returns the new element, so the list and the caller share ownership of one
        // banner. The ad's id is ignored here and in the two below.
        return banners.emplace_back(std::make_shared<FakeBanner>(size, position));
    }
    std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string&) override
    {
        return interstitials.emplace_back(std::make_shared<FakeInterstitial>());
    }
    std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string&) override
    {
        return rewardedAds.emplace_back(std::make_shared<FakeRewardedAd>());
    }
};

struct FakeVideoService final : VideoAdService {
    bool supported = true;
    bool ready = false;
    std::vector<std::string> initialized;  // "gameId test|live"
    std::vector<std::string> shows;        // placements
    // Holds the latest show's callback only; another Show before Answer replaces it.
    std::function<void(ShowResult)> pending;

    bool IsSupported() const override { return supported; }
    void Initialize(const std::string& gameId, bool testMode) override
    {
        initialized.push_back(gameId + (testMode ? " test" : " live"));
    }
    bool IsReady() const override { return ready; }
    void Show(const std::string& placementId, std::function<void(ShowResult)> onResult) override
    {
        shows.push_back(placementId);
        pending = std::move(onResult);
    }
    // Answers the last show from a thread of its own, as the service would.
    void Answer(ShowResult result)
    {
        // Needs an earlier Show, since calling an empty function on the thread would end the
        // program. The join means the callback has returned before the test goes on.
        std::thread([answer = pending, result] { answer(result); }).join();
    }
};

class FakeAdsFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        PlayerPrefs::DeleteAll();
        // The old network goes before the new services come in. The queue is shared by the whole
        // process, so it is drained last and no earlier event reaches this test.
        AdNetworkScript::DestroyInstance();
        AdServices::Install(sdk, video);
        AdEventQueue::Main().Deliver();
    }
    void TearDown() override
    {
        // The engine goes first, then the network, then the services the network uses; what is
        // still queued is delivered after that.
        EngineFixture::TearDown();
        AdNetworkScript::DestroyInstance();
        AdServices::Shutdown();
        AdEventQueue::Main().Deliver();
        PlayerPrefs::DeleteAll();
    }

    // GoogleTest builds a new fixture object for each test, so the records start empty.
    std::shared_ptr<FakeAdSdk> sdk = std::make_shared<FakeAdSdk>();
    std::shared_ptr<FakeVideoService> video = std::make_shared<FakeVideoService>();
};
