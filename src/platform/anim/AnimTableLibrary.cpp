/*
 * Turns controller names into files under one anim folder, reads them, and shares the results.
 * Find is the cached path: the first request for a name goes through Load, and an AnimTableError
 * becomes a log line and a null table. Load and CheckAll go past the cache and read the disk on
 * each call. The folder and the cache are static, so changing one has to empty the other.
 */
#include "platform/anim/AnimTableLibrary.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/anim/AnimTableError.h"
#include "platform/anim/AnimTableReader.h"
#include "platform/core/Debug.h"

namespace {

std::filesystem::path& AnimFolder()
{
    static std::filesystem::path folder = std::filesystem::path("assets") / "anim";
    return folder;
}

// Failed names stay in the cache as null, so a broken table is reported once, not per character.
std::map<std::string, std::shared_ptr<const AnimTable>, std::less<>>& Cache()
{
    static std::map<std::string, std::shared_ptr<const AnimTable>, std::less<>> cache;
    return cache;
}

// The controller comes from scene data, so it may only name a file inside the anim folder.
std::filesystem::path TablePath(const std::string& controller)
{
    std::filesystem::path relative(controller);
    // A name like "C:soldier" is not absolute, yet on Windows its root name would replace the anim
    // folder when joined to it. Backslashes are refused because other systems would not split
    // "..\\x" into pieces.
    bool escapes = controller.empty() || relative.is_absolute() || relative.has_root_name()
        || controller.find('\\') != std::string::npos;
    for (const auto& piece : relative) escapes = escapes || piece == "..";
    if (escapes)
        throw AnimTableError("controller \"" + controller + "\" must name a table inside "
            + AnimFolder().generic_string() + " (no absolute path, no \"..\")");
    // += appends to the whole name: "deer" becomes "deer.json" and "deer.v2" becomes
    // "deer.v2.json".
    if (relative.extension() != ".json") relative += ".json";
    return AnimFolder() / relative;
}

}  // namespace

void AnimTableLibrary::SetAssetsFolder(const std::filesystem::path& assets)
{
    AnimFolder() = assets / "anim";
    // Cached tables and failures belong to the old folder. An animator still holding a table keeps
    // it alive through its own pointer.
    Clear();
}

std::filesystem::path AnimTableLibrary::Folder() { return AnimFolder(); }

AnimTable AnimTableLibrary::Load(const std::string& controller)
{
    std::filesystem::path path = TablePath(controller);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AnimTableError(path.generic_string() + ": cannot be read (no such table?)");
    std::ostringstream text;
    text << in.rdbuf();
    return AnimTableReader::Read(text.str(), path.generic_string());
}

std::shared_ptr<const AnimTable> AnimTableLibrary::Find(
    const std::string& controller, const std::string& owner)
{
    auto& cache = Cache();
    if (auto found = cache.find(controller); found != cache.end()) return found->second;
    std::shared_ptr<const AnimTable> table;
    try {
        table = std::make_shared<const AnimTable>(Load(controller));
    } catch (const AnimTableError& error) {
        Debug::LogError(std::string(error.what()) + " (" + owner + ")");
    }
    // The key is the name as written, so "deer" and "deer.json" are separate entries.
    cache.emplace(controller, table);
    return table;
}

std::vector<std::string> AnimTableLibrary::CheckAll()
{
    std::vector<std::string> problems;
    std::error_code failure;
    std::filesystem::directory_iterator files(AnimFolder(), failure);
    if (failure) return {AnimFolder().generic_string() + ": " + failure.message()};
    std::vector<std::filesystem::path> tables;
    for (const auto& file : files)
        if (file.path().extension() == ".json") tables.push_back(file.path());
    // Directory order is unspecified; sorting keeps the messages in a repeatable order.
    std::sort(tables.begin(), tables.end());
    for (const auto& path : tables) {
        try {
            Load(path.filename().string());
        } catch (const AnimTableError& error) {
            problems.emplace_back(error.what());
        }
    }
    return problems;
}

void AnimTableLibrary::Clear() { Cache().clear(); }
