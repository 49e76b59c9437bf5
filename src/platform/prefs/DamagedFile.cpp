/*
 * Picks a free name stamped with the local time, then renames the main file and whichever of its
 * companions exist, so that one damaged store stays together as a set.
 */
#include "platform/prefs/DamagedFile.h"

#include "platform/prefs/PrefsError.h"

#include <ctime>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const companionSuffixes[] = {"-wal", "-shm"};

std::string Timestamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A rename silently replaces an existing target, so a name is free only if its -wal and -shm forms
// are free too. symlink_status does not follow links, so a dangling link also counts as taken.
bool Taken(const fs::path& target)
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(target, ec))) return true;
    for (const char* suffix : companionSuffixes)
        if (fs::exists(fs::symlink_status(target.string() + suffix, ec))) return true;
    return false;
}

fs::path FreeName(const fs::path& file)
{
    const std::string base = file.string() + ".damaged-" + Timestamp();
    fs::path target = base;
    // Two files set aside within the same second share a base: the second becomes base-2, the next
    // base-3.
    for (int counter = 2; Taken(target); ++counter) target = base + "-" + std::to_string(counter);
    return target;
}

void Rename(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        throw PrefsError("cannot move the damaged preference file " + from.string() + " to " + to.string()
            + ": " + ec.message());
}

}  // namespace

fs::path MoveDamagedFileAside(const fs::path& file)
{
    const fs::path target = FreeName(file);
    Rename(file, target);
    for (const char* suffix : companionSuffixes) {
        const fs::path companion = file.string() + suffix;
        std::error_code ec;
        if (fs::exists(fs::symlink_status(companion, ec))) Rename(companion, target.string() + suffix);
    }
    return target;
}
