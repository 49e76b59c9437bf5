/*
 * Tries three places in order and returns the first that applies. Only the installed folder is
 * probed, by its scenes/build.json; the other two are returned unchecked.
 */
#include "app/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool HoldsAssets(const fs::path& folder)
{
    std::error_code error;
    return fs::is_regular_file(folder / "scenes" / "build.json", error);
}

fs::path ExecutableFolder(const char* argv0)
{
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    // Where /proc cannot be read, the program name is resolved against the current directory.
    if (error && argv0) self = fs::absolute(argv0, error);
    return self.parent_path();
}

}  // namespace

fs::path AssetsFolder::Locate(const char* argv0)
{
    if (const char* fromEnvironment = std::getenv("HARTWOOD_ASSETS"); fromEnvironment && *fromEnvironment)
        return fs::path(fromEnvironment);
    fs::path installed = ExecutableFolder(argv0) / ".." / "share" / "hartwood" / "assets";
    if (HoldsAssets(installed)) return installed.lexically_normal();
    return fs::path(HARTWOOD_SOURCE_ASSETS);
}
