// A clean engine with house ads of chosen settings, and a thread-safe record of the events and
// answers they raise (with the thread each came on).
#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "platform/adservices/HouseAdBackend.h"
#include "platform/adservices/HouseAdSdk.h"
#include "platform/adservices/HouseVideoAdService.h"

class EventRecord {
public:
    auto Note(std::string what)
    {
        return [this, what] { Add(what); };
    }
    void Add(const std::string& what)
    {
        std::lock_guard lock(mutex);
        events.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> Events() const
    {
        std::lock_guard lock(mutex);
        return events;
    }
    // Whether every event so far came on a thread other than this one.
    bool AllFromAnotherThread() const
    {
        std::lock_guard lock(mutex);
        for (auto id : threads)
            if (id == std::this_thread::get_id()) return false;
        return true;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

class HouseAdsFixture : public EngineFixture {
protected:
    void Start(AdServicesSettings settings)
    {
        backend = std::make_shared<HouseAdBackend>(settings);
        sdk = std::make_shared<HouseAdSdk>(backend);
        video = std::make_shared<HouseVideoAdService>(backend);
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        AdServicesSettings quick;
        quick.loadSeconds = 0.0f;
        quick.cardSeconds = 1.0f;
        Start(quick);
    }
    void TearDown() override
    {
        EngineFixture::TearDown();
        video.reset();
        sdk.reset();
        backend.reset();
    }
    // Frames until loads due now are done, then waits for their events to arrive.
    void Settle(int frames = 1)
    {
        Step(frames);
        backend->WaitForEvents();
    }

    std::shared_ptr<HouseAdBackend> backend;
    std::shared_ptr<HouseAdSdk> sdk;
    std::shared_ptr<HouseVideoAdService> video;
    EventRecord record;
};
