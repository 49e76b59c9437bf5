// Thin RAII wrappers over the SQLite C API: a connection, a prepared statement, and the error
// they throw. Nothing here knows about preferences.
#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);
    int Code() const { return code; }                // extended result code
    int PrimaryCode() const { return code & 0xff; }  // SQLITE_CORRUPT, SQLITE_NOTADB, ...

private:
    int code;
};

class SqliteDb {
public:
    SqliteDb() = default;
    // Opens (creating if absent) the database file; throws SqliteError.
    explicit SqliteDb(const std::filesystem::path& file);
    ~SqliteDb();
    SqliteDb(SqliteDb&& other) noexcept;
    SqliteDb& operator=(SqliteDb&& other) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    void Close();
    bool IsOpen() const { return db != nullptr; }
    sqlite3* Handle() const { return db; }

    // Runs statements that take no parameters (PRAGMAs, BEGIN, ...).
    void Exec(const char* sql);
    // Runs a statement and returns the first column of its first row ("" if none).
    std::string QueryText(const char* sql);

    [[noreturn]] void Throw(int code, std::string_view what) const;

private:
    sqlite3* db = nullptr;
};

class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(const SqliteDb& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are 1-based, as in SQL's ?1, ?2, ...
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int64_t value);
    SqliteStatement& Bind(int index, double value);

    // Steps once: true while a row is available, false when done. Throws SqliteError.
    bool Step();
    // Resets for the next use and clears the bindings.
    void Reset();

    int ColumnType(int column) const;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB, SQLITE_NULL
    int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string_view ColumnText(int column) const;

private:
    const SqliteDb* db = nullptr;
    sqlite3_stmt* statement = nullptr;
};
