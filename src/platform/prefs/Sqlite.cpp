/*
 * Opens a SQLite database, runs SQL on it and turns failures to open, prepare, bind or step into
 * SqliteError. A connection and a statement each own one SQLite handle, released on destruction,
 * and a move leaves the source with null. A statement also points back to the SqliteDb it was
 * prepared on and reads error text through it, so that object must stay in place while the
 * statement is in use. The usual order is prepare, bind, Step until false, then Reset before
 * binding again.
 */
#include "platform/prefs/Sqlite.h"

#include <sqlite3.h>
#include <utility>

SqliteError::SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) { }

SqliteDb::SqliteDb(const std::filesystem::path& file)
{
    // NOMUTEX drops SQLite's own lock on the connection, so two threads must not use it at the
    // same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (db) sqlite3_extended_result_codes(db, 1);
    if (rc != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        // A failed open can still leave a handle to release, and the destructor does not run when
        // a constructor throws. The message is copied first because its text belongs to the
        // connection.
        Close();
        throw SqliteError(rc, "cannot open " + file.string() + ": " + message);
    }
}

SqliteDb::~SqliteDb() { Close(); }

SqliteDb::SqliteDb(SqliteDb&& other) noexcept : db(std::exchange(other.db, nullptr)) { }

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept
{
    if (this != &other) {
        Close();
        db = std::exchange(other.db, nullptr);
    }
    return *this;
}

void SqliteDb::Close()
{
    // sqlite3_close_v2 defers the close until every statement is finalised.
    if (db) sqlite3_close_v2(std::exchange(db, nullptr));
}

void SqliteDb::Exec(const char* sql)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Throw(rc, sql);
}

std::string SqliteDb::QueryText(const char* sql)
{
    SqliteStatement statement(*this, sql);
    if (!statement.Step()) return {};
    return std::string(statement.ColumnText(0));
}

void SqliteDb::Throw(int code, std::string_view what) const
{
    std::string message(what);
    message += ": ";
    message += db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteError(code, message);
}

SqliteStatement::SqliteStatement(const SqliteDb& db, std::string_view sql) : db(&db)
{
    const int rc
        = sqlite3_prepare_v2(db.Handle(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK) db.Throw(rc, sql);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db(std::exchange(other.db, nullptr)), statement(std::exchange(other.statement, nullptr))
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(statement);
        db = std::exchange(other.db, nullptr);
        statement = std::exchange(other.statement, nullptr);
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go away after this
    // call.
    const int rc
        = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) db->Throw(rc, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value)
{
    const int rc = sqlite3_bind_int64(statement, index, value);
    if (rc != SQLITE_OK) db->Throw(rc, "bind");
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value)
{
    const int rc = sqlite3_bind_double(statement, index, value);
    if (rc != SQLITE_OK) db->Throw(rc, "bind");
    return *this;
}

bool SqliteStatement::Step()
{
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    std::string message = sqlite3_sql(statement);
    message += ": ";
    message += sqlite3_errmsg(db->Handle());
    // The error text is read before this, as later calls on the connection can replace it.
    sqlite3_reset(statement);
    throw SqliteError(rc, message);
}

void SqliteStatement::Reset()
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement, column); }

int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(statement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement, column); }

std::string_view SqliteStatement::ColumnText(int column) const
{
    // Text before length: the first call may convert the value to UTF-8, and the length must count
    // the converted bytes. The view ends with the next Step, Reset or destruction.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}
