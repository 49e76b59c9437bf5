// Helpers shared by the PlayerPrefs tests: a temporary data folder and direct reads of the file.
#pragma once
#include "platform/prefs/Sqlite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <stdlib.h>
#include <string>
#include <vector>

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "hw-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path File() const { return path / "prefs.sqlite"; }

private:
    std::filesystem::path path;
};

inline std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The row of `key` as the file holds it now, read through a connection of the test's own:
// "kind:value" (e.g. "float:1.5"), or nothing if the key is not in the file.
inline std::optional<std::string> StoredRow(const std::filesystem::path& file, const std::string& key)
{
    SqliteDb db(file);
    SqliteStatement select(db, "SELECT kind || ':' || value FROM prefs WHERE key = ?1");
    select.Bind(1, key);
    if (!select.Step()) return std::nullopt;
    return std::string(select.ColumnText(0));
}

// Files in `folder` whose names start with "prefs.sqlite.damaged-", sorted.
inline std::vector<std::filesystem::path> DamagedFiles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("prefs.sqlite.damaged-"))
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}
