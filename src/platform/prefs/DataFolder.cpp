/*
 * Chooses the per-user folder from the environment or the password database, and proves a folder
 * usable by creating it and writing a small file in it. Default only computes a path and touches
 * nothing on disk; Prepare does the disk work and turns each failure into a PrefsError through
 * Fail.
 */
#include "platform/prefs/DataFolder.h"

#include "platform/prefs/PrefsError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path HomeFolder()
{
    // A relative HOME is ignored like an unset one, so the result never depends on the current
    // directory.
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) return home;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    // pw_dir points into the local buffer; the return builds a path from it before the buffer is
    // destroyed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir
        && fs::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    return {};
}

[[noreturn]] void Fail(const fs::path& folder, const std::string& reason)
{
    throw PrefsError("the data folder " + folder.string() + " cannot be used: " + reason);
}

}  // namespace

fs::path DataFolder::Default()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "hartwood";
    const fs::path home = HomeFolder();
    if (home.empty()) throw PrefsError("cannot find a data folder: XDG_DATA_HOME and HOME are not set");
    return home / ".local" / "share" / "hartwood";
}

void DataFolder::Prepare(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Fail(folder, ec.message());
    if (!fs::is_directory(folder, ec)) Fail(folder, ec ? ec.message() : std::strerror(ENOTDIR));

    // Write a probe file: SQLite needs to create its journal files beside the store. The name is
    // fixed so that a probe left by a killed process is reused, never piled up.
    const fs::path probe = folder / ".prefs-write-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) Fail(folder, std::strerror(errno));
    const bool written = ::write(fd, "ok", 2) == 2;
    // Saved at once, because close and unlink may overwrite errno before Fail reports it.
    const int writeError = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) Fail(folder, std::strerror(writeError));
}
