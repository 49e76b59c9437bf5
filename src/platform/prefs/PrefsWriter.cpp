/*
 * Saves batches on a background thread so that the calling thread does not wait for the disk.
 * Submit appends to an outbox under a mutex; Run gathers changes for an interval, swaps the outbox
 * with an empty buffer and commits it with the lock released. Changes that could not be written
 * stay in a merged set and go out with the next commit. After enough idle intervals the thread
 * sleeps until there is work.
 */
#include "platform/prefs/PrefsWriter.h"

#include "platform/core/Debug.h"

#include <exception>
#include <iterator>
#include <string>

PrefsWriter::PrefsWriter(std::unique_ptr<PrefsStore> store, std::chrono::milliseconds commitInterval)
    : store(std::move(store)), commitInterval(commitInterval)
{
    outbox.reserve(takeEarlyAt + 256);
    taken.reserve(takeEarlyAt + 256);
    // Started last, because Run uses the store and both buffers straight away.
    thread = std::thread([this] { Run(); });
}

PrefsWriter::~PrefsWriter() { Stop(); }

// The caller must hold the mutex. Returns true only when the writer needs waking: it is asleep, or
// this batch takes the outbox across takeEarlyAt. Later batches above that limit need no second
// signal.
bool PrefsWriter::Append(PrefBatch& batch)
{
    const size_t before = outbox.size();
    outbox.insert(outbox.end(), std::make_move_iterator(batch.begin()), std::make_move_iterator(batch.end()));
    batch.clear();
    return asleep || (before < takeEarlyAt && outbox.size() >= takeEarlyAt);
}

void PrefsWriter::Submit(PrefBatch& batch)
{
    if (batch.empty()) return;
    std::unique_lock lock(mutex, std::try_to_lock);
    // Retries briefly before blocking, since the writer holds the mutex only for short steps and
    // never during a commit.
    for (int spin = 0; !lock.owns_lock() && spin < 200; ++spin) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
        lock.try_lock();
    }
    if (!lock.owns_lock()) lock.lock();  // the writer was descheduled holding it: wait after all
    const bool wakeWriter = Append(batch);
    lock.unlock();
    if (wakeWriter) wake.notify_one();
}

void PrefsWriter::Flush()
{
    std::unique_lock lock(mutex);
    if (!thread.joinable()) return;
    // Each flush takes its own number and waits until the writer has passed it. The number
    // advances even when the commit failed, so a write error cannot block the caller forever.
    const uint64_t ticket = ++flushRequested;
    wake.notify_one();
    flushed.wait(lock, [&] { return flushDone >= ticket; });
}

void PrefsWriter::Stop()
{
    {
        std::lock_guard lock(mutex);
        if (!thread.joinable()) return;
        stopping = true;
    }
    wake.notify_one();
    // Joined without the mutex, which Run needs in order to finish. A repeated Stop, as from the
    // destructor, finds no joinable thread and returns.
    thread.join();
}

void PrefsWriter::Run()
{
    const auto urgent
        = [&] { return stopping || flushRequested > flushDone || outbox.size() >= takeEarlyAt; };
    int idleIntervals = 0;
    std::unique_lock lock(mutex);
    for (;;) {
        if (asleep) {
            wake.wait(lock, [&] { return stopping || flushRequested > flushDone || !outbox.empty(); });
            asleep = false;
        }
        // Let the frames of one interval join this transaction; a flush, the stop or a full outbox
        // cuts it short.
        wake.wait_for(lock, commitInterval, urgent);
        if (outbox.empty() && !stopping && flushRequested == flushDone) {
            if (++idleIntervals >= idleIntervalsBeforeSleep) asleep = true;
            continue;
        }
        idleIntervals = 0;
        outbox.swap(taken);  // both keep their capacity: no allocation on either side
        // Read under the same lock as the swap, so the ticket and the stop flag match exactly the
        // changes taken. A flush requested during the commit waits for the next round.
        const uint64_t ticket = flushRequested;
        const bool last = stopping;

        lock.unlock();
        Commit(taken);
        taken.clear();
        lock.lock();

        flushDone = ticket;
        flushed.notify_all();
        // Changes submitted during the last commit get one more round, which starts at once
        // because stopping is set.
        if (last && outbox.empty()) break;
    }
    lock.unlock();
    if (!unsaved.Empty())
        Debug::LogError("PlayerPrefs: closing " + store->File().string() + " with "
            + std::to_string(unsaved.Changes().size()) + " changes that could not be saved");
    store.reset();  // closes the file on this thread: the final checkpoint is paid here too
}

void PrefsWriter::Commit(PrefBatch& batches)
{
    // Merging into what failed earlier keeps the order: a newer value for a key replaces the
    // unsaved one.
    unsaved.Merge(batches);
    if (unsaved.Empty()) return;
    try {
        store->Write(unsaved);
        // Cleared before the checkpoint, so a checkpoint error does not cause the same changes to
        // be written twice.
        unsaved.Clear();
        if (failing) Debug::Log("PlayerPrefs: saving to " + store->File().string() + " works again");
        failing = false;
        store->CheckpointIfDue();
    } catch (const std::exception& error) {
        // Keep the values (they are in memory and in `unsaved`) and retry with the next batch.
        if (!failing)
            Debug::LogError("PlayerPrefs: cannot save to " + store->File().string() + " (" + error.what()
                + "); the values are kept in memory and saving is retried");
        failing = true;
    }
}
