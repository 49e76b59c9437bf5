/*
 * Runs posted jobs one at a time on a single thread. Post queues a job and wakes the thread;
 * WaitIdle sleeps until the queue is empty and no job is running.
 */
#include "platform/adservices/AdWorker.h"

AdWorker::AdWorker() : thread([this] { Run(); }) { }

AdWorker::~AdWorker()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void AdWorker::Post(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void AdWorker::WaitIdle()
{
    // A job calling this would wait for itself, as busy stays set while it runs.
    if (std::this_thread::get_id() == thread.get_id()) return;
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
}

void AdWorker::Run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty()) return;
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        busy = true;
        lock.unlock();
        job();
        // Releases the job's captures outside the lock and while busy is still set, so WaitIdle
        // returns only after they are gone.
        job = nullptr;
        lock.lock();
        busy = false;
        if (jobs.empty()) idle.notify_all();
    }
}
