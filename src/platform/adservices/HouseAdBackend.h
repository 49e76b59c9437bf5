// What the built-in house ads share: their settings, their worker thread, the clock their loads
// wait on, and the one full-screen card that may be up at a time. The ads' state lives on the
// main thread and changes in its per-frame step, so a headless run plays out the same each time;
// only the events and answers travel to the worker, which raises them as an ad SDK would.
#pragma once
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/adservices/AdEvent.h"
#include "platform/adservices/AdServicesSettings.h"
#include "platform/adservices/AdWorker.h"
#include "platform/adservices/HouseAdCard.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// How a full-screen card reads: its kind ("Video"), the button's caption and its length.
struct HouseAdCardLook {
    std::string kind;
    std::string buttonCaption;
    float seconds = 5.0f;
    bool testMode = false;
};

class HouseAdBackend {
public:
    explicit HouseAdBackend(AdServicesSettings settings);
    // Main thread. Banner faces stay for the per-frame step of no one: the scene may be gone.
    ~HouseAdBackend();
    HouseAdBackend(const HouseAdBackend&) = delete;
    HouseAdBackend& operator=(const HouseAdBackend&) = delete;

    const AdServicesSettings& settings() const { return config; }

    // Main thread: runs `action` on the main thread once `seconds` of real time have gone by.
    void After(float seconds, std::function<void()> action);
    // Main thread: how the next load ends; "" when it fills, otherwise the failure's message.
    std::string LoadOutcome();

    // Any thread: the event is raised on the worker, after everything raised before it.
    template <class... Args> void Raise(const AdEvent<Args...>& event, std::type_identity_t<Args>... args)
    {
        worker.Post([listeners = event.Shared(), args...] { AdEvent<Args...>::RaiseOn(listeners, args...); });
    }
    void Post(std::function<void()> job) { worker.Post(std::move(job)); }
    // Blocks until every event raised so far has reached its listeners; for tests.
    void WaitForEvents() { worker.WaitIdle(); }

    // Main thread: puts a card on the top-most canvas; false when one is up already. `onEnd` runs
    // on the main thread when the card goes, with whether it was watched to its end.
    bool ShowCard(const HouseAdCardLook& look, std::function<void(bool watched)> onEnd);
    bool CardShowing() const;
    HouseAdCard* card() const { return currentCard.get(); }

    // Main thread: the banner's face is taken down once its owner has let go of the banner.
    void TrackFace(std::weak_ptr<const void> owner, GameObject* face);
    // The next line a house ad promotes the game with.
    std::string NextLine();

    // The per-frame step of every house backend (the engine's before-frame hook).
    static void AdvanceAll(float realSeconds);

private:
    struct Pending {
        float due = 0.0f;
        unsigned long long order = 0;
        std::function<void()> action;
    };

    void Advance(float realSeconds);
    void RunDueActions();
    void SweepFaces();

    AdServicesSettings config;
    std::mt19937 fill;  // its own generator, so ads never shift the game's random sequence
    float clock = 0.0f;
    unsigned long long nextOrder = 0;
    std::vector<Pending> pending;
    std::vector<std::pair<std::weak_ptr<const void>, Ref<GameObject>>> faces;
    Ref<HouseAdCard> currentCard;
    size_t nextLine = 0;
    AdWorker worker;  // last: it stops first, before anything its jobs might reach
};
