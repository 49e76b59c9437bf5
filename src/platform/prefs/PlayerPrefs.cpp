/*
 * Keeps every preference in a map in memory and records each change twice: in the map, for reads,
 * and in the frame batch, for the file. EndFrame, Save and Close pass the batch to the
 * PrefsWriter, which owns the open store and saves on its own thread. The map and batch have no
 * lock, so they must stay on one thread. A null writer is what marks the store as closed.
 */
#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Debug.h"
#include "platform/prefs/DataFolder.h"
#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/prefs/PrefsValue.h"
#include "platform/prefs/PrefsWriter.h"

#include <cmath>
#include <memory>

namespace fs = std::filesystem;

namespace {

struct State {
    PrefMap values;   // everything stored, as the file will hold it once pending batches land
    PrefBatch frame;  // this frame's changes, not yet handed to the writer (capacity reused)
    std::unique_ptr<PrefsWriter> writer;
    fs::path file;
    bool warnedClosed = false;

    // At exit without Close (a crash path, not the normal quit): still save what we have.
    ~State()
    {
        if (writer) {
            // Submit must come first: Stop makes the writer finish what it already holds and then
            // ends its thread.
            writer->Submit(frame);
            writer->Stop();
        }
    }
};

// Built on first use, so no start-up order matters; its destructor runs at normal program exit.
State& S()
{
    static State state;
    return state;
}

// Compares kind as well as value, so replacing int 1 with float 1.0 is a change and is written.
// The batch gets a copy before the value is moved into the map.
void Set(std::string_view key, PrefValue&& value)
{
    State& s = S();
    const auto found = s.values.find(key);
    if (found != s.values.end() && SamePrefValue(found->second, value))
        return;  // unchanged: nothing to write
    if (!s.writer && !s.warnedClosed) {
        Debug::LogWarning("PlayerPrefs: a value was set while no store is open; it will not be saved");
        s.warnedClosed = true;
    }
    s.frame.push_back({PrefChange::Op::Set, std::string(key), value});
    if (found != s.values.end())
        found->second = std::move(value);
    else
        s.values.emplace(std::string(key), std::move(value));
}

// Gives null both for a missing key and for one stored as another type. The pointer lasts only
// while the entry does, so the getters copy from it at once.
template <typename T> const T* Find(std::string_view key)
{
    State& s = S();
    const auto found = s.values.find(key);
    return found == s.values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

void PlayerPrefs::Open(const fs::path& dataFolder)
{
    Close();
    DataFolder::Prepare(dataFolder);
    const fs::path file = dataFolder / "prefs.sqlite";
    PrefMap values;
    std::unique_ptr<PrefsStore> store = PrefsStore::Open(file, values);

    // Shared state is filled only after the folder and file have opened. If either throws, the
    // earlier Close has already left an empty, closed store.
    State& s = S();
    s.values = std::move(values);
    s.frame.clear();
    s.frame.reserve(64);
    s.writer = std::make_unique<PrefsWriter>(std::move(store));
    s.file = file;
    s.warnedClosed = false;
}

void PlayerPrefs::Close()
{
    State& s = S();
    if (s.writer) {
        s.writer->Submit(s.frame);
        s.writer->Stop();
        s.writer.reset();
    }
    s.values.clear();
    s.frame.clear();
    s.file.clear();
    s.warnedClosed = false;
}

bool PlayerPrefs::IsOpen() { return S().writer != nullptr; }

fs::path PlayerPrefs::FilePath() { return S().file; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) { return S().values.contains(key); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value)
{
    if (std::isnan(value)) {
        // SQLite stores NaN as NULL, which would make the file unreadable; keep the old value.
        Debug::LogWarning(
            "PlayerPrefs: SetFloat(\"" + std::string(key) + "\") was given NaN; the value is unchanged");
        return;
    }
    Set(key, value);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PlayerPrefs::DeleteKey(std::string_view key)
{
    State& s = S();
    const auto found = s.values.find(key);
    if (found == s.values.end()) return;
    s.values.erase(found);
    // Queued only when the key existed; a Set earlier in the same frame is overridden because the
    // batch keeps its order.
    s.frame.push_back({PrefChange::Op::Delete, std::string(key), {}});
}

void PlayerPrefs::DeleteAll()
{
    State& s = S();
    s.values.clear();
    s.frame.clear();  // whatever this frame changed before is deleted too
    s.frame.push_back({PrefChange::Op::DeleteAll, {}, {}});
}

void PlayerPrefs::EndFrame()
{
    State& s = S();
    if (!s.writer) {
        // With no writer to take them, the changes are dropped here so that the batch cannot grow
        // frame after frame.
        s.frame.clear();
        return;
    }
    s.writer->Submit(s.frame);
}

void PlayerPrefs::Save()
{
    State& s = S();
    if (!s.writer) return;
    // Submitted before the flush, so that the flush request covers this frame's changes too.
    s.writer->Submit(s.frame);
    s.writer->Flush();
}
