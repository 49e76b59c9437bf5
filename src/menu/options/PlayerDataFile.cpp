/*
 * These helpers report file trouble by return value and message rather than by exception, so that
 * callers can tell the player and go on. Write goes through a second file in the same folder,
 * which keeps the final rename within one file system.
 */
#include "menu/options/PlayerDataFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/prefs/DamagedFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsError.h"

namespace fs = std::filesystem;

fs::path PlayerDataFile::Path(std::string_view name)
{
    const fs::path store = PlayerPrefs::FilePath();
    return store.empty() ? fs::path() : store.parent_path() / name;
}

bool PlayerDataFile::Write(const fs::path& file, const std::string& text, std::string& error)
{
    if (file.empty()) {
        error = "no data folder is open";
        return false;
    }
    fs::path temporary = file;
    temporary += ".new";
    {
        // The enclosing braces close the stream before the rename, which Windows can refuse for a
        // file still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            error = temporary.string() + ": cannot be written (" + std::strerror(errno) + ")";
            return false;
        }
    }
    std::error_code failed;
    fs::rename(temporary, file, failed);
    if (failed) {
        error = file.string() + ": cannot be replaced (" + failed.message() + ")";
        // The message above is already built, so the error code can be used again here; a failed
        // clean-up does not change the result.
        fs::remove(temporary, failed);
        return false;
    }
    return true;
}

fs::path PlayerDataFile::MoveAside(const fs::path& file)
{
    try {
        fs::path kept = MoveDamagedFileAside(file);
        Debug::LogWarning("the unreadable " + file.string() + " is kept as " + kept.string());
        return kept;
    } catch (const PrefsError& problem) {
        Debug::LogError(problem.what());
        return {};
    }
}

bool PlayerDataFile::Remove(const fs::path& file, std::string& error)
{
    std::error_code failed;
    // A file that is not there gives no error, so removing nothing counts as success.
    fs::remove(file, failed);
    if (failed) error = file.string() + ": cannot be removed (" + failed.message() + ")";
    return !failed;
}
