// Keeps a store file that could not be used: renames it (and its -wal/-shm) beside itself.
#pragma once
#include <filesystem>

// Renames `file` to `<file>.damaged-YYYYMMDD-HHMMSS` (local time), adding "-2", "-3", ... when that
// name is taken, and moves `<file>-wal` / `<file>-shm` along with the same suffix so that SQLite
// still pairs them. Returns the new path of the main file. Throws PrefsError if it cannot rename.
std::filesystem::path MoveDamagedFileAside(const std::filesystem::path& file);
