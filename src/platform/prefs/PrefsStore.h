// The preference file: one SQLite database in WAL mode with a single table,
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value)
// Opening validates it (moving a damaged file aside); writing applies a change set in one transaction.
// After Open, only one thread at a time may use a store (the writer thread, in practice).
#pragma once
#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/PrefsValue.h"
#include "platform/prefs/Sqlite.h"

#include <filesystem>
#include <memory>

class PrefsStore {
public:
    // Opens or creates `file` and reads every value into `values`. A file that is not a valid store
    // (not SQLite, wrong schema, failed quick_check, unreadable values) is moved aside, one warning
    // naming both paths is logged, and a fresh store is started. Throws PrefsError if it cannot open.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& file, PrefMap& values);
    ~PrefsStore();

    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Applies the whole set in one transaction, or nothing of it: throws SqliteError after rolling back.
    void Write(const PrefChangeSet& changes);
    // Runs a PASSIVE checkpoint once the WAL has grown past a few hundred KiB (never waits on readers).
    void CheckpointIfDue();

    const std::filesystem::path& File() const { return file; }

    static constexpr int walPagesBeforeCheckpoint = 128;
    static constexpr int busyTimeoutMs = 2000;

private:
    PrefsStore(std::filesystem::path file, SqliteDb db);
    static int OnWalCommit(void* self, struct sqlite3*, const char*, int pages);

    std::filesystem::path file;
    SqliteDb db;
    SqliteStatement upsert;
    SqliteStatement remove;
    SqliteStatement removeAll;
    int walPages = 0;
};
