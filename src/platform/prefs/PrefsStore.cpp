/*
 * Opens, validates, loads and writes the preference database. Open tries the file through
 * OpenValidStore; a DamagedStore error moves the file aside and tries once more, while other
 * SQLite errors become PrefsError and leave the file where it is. The resulting store keeps three
 * prepared statements, which Write uses to apply a change set in a single transaction. A commit
 * hook notes the size of the WAL, and CheckpointIfDue, called after a write, uses that count.
 */
#include "platform/prefs/PrefsStore.h"

#include "platform/core/Debug.h"
#include "platform/prefs/DamagedFile.h"
#include "platform/prefs/PrefsError.h"

#include <climits>
#include <sqlite3.h>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Also the text that IsEmptyDatabase compares with the stored schema. Any edit here, even to
// spacing inside it, makes existing files count as having another schema, and they would be moved
// aside.
constexpr const char* createTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind "
                                    "IN ('int','float','string')), value)";

// The file is not a usable store; the text says why.
struct DamagedStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns each run of whitespace into one space and trims both ends, so "  a \n b " becomes "a b".
// Used to compare schemas regardless of layout and to keep a check report on one log line.
std::string CollapseSpaces(std::string_view text)
{
    std::string out;
    for (char c : text) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!space)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// True for a database without any table (a new file); throws DamagedStore for any schema but ours.
bool IsEmptyDatabase(const SqliteDb& db)
{
    // SQLite makes the index sqlite_autoindex_prefs_1 by itself for the TEXT primary key, so a
    // valid store has exactly two entries: the table and that index.
    SqliteStatement schema(db, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name");
    bool table = false, index = false, other = false;
    while (schema.Step()) {
        const std::string_view type = schema.ColumnText(0), name = schema.ColumnText(1);
        if (type == "table" && name == "prefs" && CollapseSpaces(schema.ColumnText(3)) == createTable)
            table = true;
        else if (type == "index" && name == "sqlite_autoindex_prefs_1" && schema.ColumnText(2) == "prefs")
            index = true;
        else
            other = true;
    }
    if (!table && !index && !other) return true;
    if (table && index && !other) return false;
    throw DamagedStore("it has another schema");
}

// The kind column and SQLite's own type must agree. An int outside the 32-bit range, such as
// 3000000000, falls through to the throw, and one bad row condemns the whole file.
PrefValue ReadValue(const SqliteStatement& row, std::string_view key)
{
    const std::string_view kind = row.ColumnText(1);
    const int type = row.ColumnType(2);
    if (kind == "int" && type == SQLITE_INTEGER) {
        const int64_t value = row.ColumnInt64(2);
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    } else if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        return static_cast<float>(row.ColumnDouble(2));
    } else if (kind == "string" && type == SQLITE_TEXT) {
        return std::string(row.ColumnText(2));
    }
    throw DamagedStore("the value of key \"" + std::string(key) + "\" is not a valid " + std::string(kind));
}

PrefMap LoadValues(const SqliteDb& db)
{
    PrefMap values;
    SqliteStatement select(db, "SELECT key, kind, value FROM prefs");
    while (select.Step()) {
        // SQLite allows NULL and blobs in a TEXT PRIMARY KEY column, so the schema alone does not
        // rule these out.
        if (select.ColumnType(0) != SQLITE_TEXT) throw DamagedStore("it has a key that is not text");
        std::string key(select.ColumnText(0));
        PrefValue value = ReadValue(select, key);
        values.emplace(std::move(key), std::move(value));
    }
    return values;
}

// Opens `file` as a store and loads it. Throws DamagedStore if it is not one, SqliteError if SQLite
// fails for another reason (I/O, full disk, locked).
SqliteDb OpenValidStore(const fs::path& file, PrefMap& values)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A missing file passes this test and goes on to become a new store; a directory or device
    // does not.
    if (fs::exists(status) && !fs::is_regular_file(status)) throw DamagedStore("it is not a regular file");

    SqliteDb db(file);
    if (sqlite3_db_readonly(db.Handle(), "main") == 1)  // SQLite falls back to read-only silently
        throw SqliteError(SQLITE_READONLY, "the file can only be read, not written");
    sqlite3_busy_timeout(db.Handle(), PrefsStore::busyTimeoutMs);
    // Until the file is known to be a store, closing must neither fold its WAL into it nor delete
    // the WAL: a damaged file is kept as it was found.
    sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    try {
        // SQLite reads the file lazily, so content that is not a database first shows up in this
        // query, as SQLITE_NOTADB.
        const bool empty = IsEmptyDatabase(db);
        if (const std::string check = db.QueryText("PRAGMA quick_check"); check != "ok")
            throw DamagedStore("quick_check failed: " + CollapseSpaces(check).substr(0, 200));
        PrefMap loaded = empty ? PrefMap {} : LoadValues(db);

        // The file has passed every check, so closing may fold the WAL into it again. A throw
        // above this line leaves the protection on.
        sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        if (const std::string mode = db.QueryText("PRAGMA journal_mode=WAL"); mode != "wal")
            Debug::LogWarning(
                "PlayerPrefs: " + file.string() + " cannot use a WAL journal (mode is " + mode + ")");
        db.Exec("PRAGMA synchronous=NORMAL");
        db.Exec("PRAGMA wal_autocheckpoint=0");  // checkpoints are run by the writer, see CheckpointIfDue
        if (empty) db.Exec(createTable);
        // Assigned last, so a failure in any step above leaves the caller's map as it was.
        values = std::move(loaded);
    } catch (const SqliteError& error) {
        // Only these two codes mean damage. A locked file or an I/O error is rethrown as it is, so
        // a good store is not moved aside for a passing fault.
        if (error.PrimaryCode() == SQLITE_NOTADB) throw DamagedStore("it is not an SQLite database");
        if (error.PrimaryCode() == SQLITE_CORRUPT)
            throw DamagedStore(std::string("SQLite finds it corrupt: ") + error.what());
        throw;
    }
    return db;
}

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& file, PrefMap& values)
{
    for (int attempt = 0;; ++attempt) {
        try {
            PrefMap loaded;
            SqliteDb db = OpenValidStore(file, loaded);
            values = std::move(loaded);
            return std::unique_ptr<PrefsStore>(new PrefsStore(file, std::move(db)));
        } catch (const DamagedStore& damaged) {
            // A second failure means that even the new file is unusable; giving up here keeps the
            // loop to two attempts.
            if (attempt > 0)
                throw PrefsError(
                    "cannot start a fresh preference store " + file.string() + ": " + damaged.what());
            const fs::path kept = MoveDamagedFileAside(file);
            Debug::LogWarning("PlayerPrefs: " + file.string() + " is not a valid preference store ("
                + damaged.what() + "); moved it to " + kept.string() + " and started a fresh store");
        } catch (const SqliteError& error) {
            throw PrefsError("cannot open the preference store " + file.string() + ": " + error.what());
        }
    }
}

// The parameter db is moved from, so the statements are prepared on this->db, the member that
// stays alive with them.
PrefsStore::PrefsStore(fs::path file, SqliteDb db)
    : file(std::move(file)), db(std::move(db)),
      upsert(this->db,
          "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
          "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
      remove(this->db, "DELETE FROM prefs WHERE key = ?1"), removeAll(this->db, "DELETE FROM prefs")
{
    sqlite3_wal_hook(this->db.Handle(), &PrefsStore::OnWalCommit, this);
}

PrefsStore::~PrefsStore()
{
    // Statements first; closing the last connection then checkpoints and removes the WAL.
    upsert = {};
    remove = {};
    removeAll = {};
    db.Close();
}

// Only records the page count: SQLite calls this from within the commit, and the checkpoint itself
// waits for CheckpointIfDue.
int PrefsStore::OnWalCommit(void* self, sqlite3*, const char*, int pages)
{
    static_cast<PrefsStore*>(self)->walPages = pages;
    return SQLITE_OK;
}

void PrefsStore::Write(const PrefChangeSet& changes)
{
    // Takes the write lock at once, so waiting for another process, up to busyTimeoutMs, happens
    // before any change. It stands outside the try because a failed BEGIN leaves nothing to roll
    // back.
    db.Exec("BEGIN IMMEDIATE");
    try {
        // The clear must run first: the set's remaining entries came after it and would otherwise
        // be deleted again.
        if (changes.ClearsAll()) {
            removeAll.Step();
            removeAll.Reset();
        }
        for (const auto& [key, value] : changes.Changes()) {
            // An empty optional means delete, which needs the key alone; a value also binds its
            // kind and content.
            SqliteStatement& statement = value ? upsert : remove;
            statement.Bind(1, key);
            if (value) {
                statement.Bind(2, PrefKindName(*value));
                if (const int* i = std::get_if<int>(&*value)) statement.Bind(3, int64_t {*i});
                if (const float* f = std::get_if<float>(&*value)) statement.Bind(3, double {*f});
                if (const std::string* s = std::get_if<std::string>(&*value))
                    statement.Bind(3, std::string_view(*s));
            }
            statement.Step();
            statement.Reset();
        }
        db.Exec("COMMIT");
    } catch (...) {
        // A statement that failed halfway must be reset before it can be bound again on the next
        // try.
        upsert.Reset();
        remove.Reset();
        removeAll.Reset();
        // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is
        // then on again and a ROLLBACK would only fail.
        if (!sqlite3_get_autocommit(db.Handle()))
            sqlite3_exec(db.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsStore::CheckpointIfDue()
{
    // With pages of 4096 bytes, 128 pages come to 512 KiB.
    if (walPages < walPagesBeforeCheckpoint) return;
    const int rc
        = sqlite3_wal_checkpoint_v2(db.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // A busy checkpoint is no error. The count is zeroed either way, and the next commit reports
    // the WAL's real size, so unfinished work comes due again.
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) db.Throw(rc, "PRAGMA wal_checkpoint(PASSIVE)");
    walPages = 0;
}
