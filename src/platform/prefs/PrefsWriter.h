// The writer thread: takes frame batches from the main thread and commits them to the store.
//
// While changes keep coming, the writer wakes once per commit interval and commits whatever whole
// batches are pending in one transaction, so handing a batch over costs the main thread no system
// call; after a second without changes it sleeps until the next batch wakes it. Flush commits at
// once. A failed commit is logged once (until a commit succeeds again) and its changes are kept and
// retried with the next batch. All SQLite work after Open, including checkpoints and the final
// close, happens on this thread.
#pragma once
#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/PrefsStore.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class PrefsWriter {
public:
    static constexpr std::chrono::milliseconds defaultCommitInterval {250};
    // Empty intervals before the writer stops polling and sleeps until it is woken.
    static constexpr int idleIntervalsBeforeSleep = 4;
    // Past this many pending changes the writer is woken to take them at once, so the buffers stay
    // bounded (and allocation-free once reserved) even when frames come faster than commits.
    static constexpr size_t takeEarlyAt = 1024;

    explicit PrefsWriter(
        std::unique_ptr<PrefsStore> store, std::chrono::milliseconds commitInterval = defaultCommitInterval);
    ~PrefsWriter();  // Stop()

    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    // Hands whole batches over and empties `batch` (keeping its capacity). The writer holds the lock
    // only for a few instructions, so this spins for it briefly before it would sleep on it. No
    // allocation once the buffers have grown, and a system call only to wake a sleeping writer.
    void Submit(PrefBatch& batch);
    // Blocks until everything submitted before it has been committed (or the commit has failed).
    void Flush();
    // Flushes, ends the thread and closes the store. Idempotent.
    void Stop();

private:
    bool Append(PrefBatch& batch);  // under the lock; returns whether to wake the writer
    void Run();
    void Commit(PrefBatch& batches);

    std::unique_ptr<PrefsStore> store;  // used by the writer thread only
    const std::chrono::milliseconds commitInterval;

    std::mutex mutex;
    std::condition_variable wake;     // the writer waits here
    std::condition_variable flushed;  // Flush waits here
    PrefBatch outbox;                 // whole batches handed over, not yet taken; swapped with `taken`
    bool asleep = true;               // the writer waits without a time limit: wake it
    uint64_t flushRequested = 0;
    uint64_t flushDone = 0;
    bool stopping = false;

    PrefBatch taken;        // writer thread only: the batches being committed (capacity kept)
    PrefChangeSet unsaved;  // writer thread only: merged batches not yet committed
    bool failing = false;   // writer thread only: the last commit failed and was logged

    std::thread thread;
};
