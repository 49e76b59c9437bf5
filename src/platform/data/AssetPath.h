// Paths that data files write to name other data files (includes, prefabs, scenes). They are
// relative to assets/ and must stay inside it, so a scene can never reach other files on disk.
#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/data/DataLocation.h"

class AssetPath {
public:
    // The path as used in messages and caches ("prefabs/Arrow.json"), or a DataError at where
    // when it is not a string, is empty, is absolute or climbs out with "..".
    static std::string CheckValue(const nlohmann::json& value, const DataLocation& where);
    static std::string Check(std::string_view written, const DataLocation& where);
};
