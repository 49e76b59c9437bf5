/*
 * Checks a path written in a data file and returns it in one normal form. CheckValue makes sure
 * the JSON value is a string, then hands it to Check.
 */
#include "platform/data/AssetPath.h"

#include <filesystem>

#include <nlohmann/json.hpp>

namespace {

// Compares whole segments, so "a..b" passes, while "prefabs/../x.json" is refused although it
// would end up inside assets/.
bool ClimbsOut(std::string_view path)
{
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string AssetPath::CheckValue(const nlohmann::json& value, const DataLocation& where)
{
    if (!value.is_string()) where.Fail("expected a file path relative to assets/, got " + value.dump());
    return Check(value.get_ref<const std::string&>(), where);
}

std::string AssetPath::Check(std::string_view written, const DataLocation& where)
{
    std::string quoted(1, '"');
    quoted.append(written).push_back('"');
    if (written.empty()) where.Fail("expected a file path relative to assets/, got an empty string");
    if (written.front() == '/')
        where.Fail("file path " + quoted + " must be relative to assets/, not absolute");
    if (ClimbsOut(written)) where.Fail("file path " + quoted + " must stay inside assets/ (no \"..\")");
    // "./prefabs//Arrow.json" becomes "prefabs/Arrow.json", so both spellings share one name.
    return std::filesystem::path(written).lexically_normal().generic_string();
}
