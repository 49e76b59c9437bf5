// The ad services' own thread: it raises their events and answers, one after another in the
// order they were posted, as an ad SDK does from its threads. Nothing it runs touches the scene,
// and no job may own the worker (it would have to wait for itself to stop).
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class AdWorker {
public:
    AdWorker();
    // Runs what is still queued, then stops the thread.
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    // Any thread.
    void Post(std::function<void()> job);
    // Blocks until everything posted so far has run; for tests and for an orderly quit.
    void WaitIdle();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};
