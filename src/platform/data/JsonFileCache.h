// Reads the game's JSON data files under assets/, each once per load however many objects
// use it (a prefab placed a hundred times is parsed once), and turns syntax errors into
// DataErrors with line and column.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/data/DataLocation.h"

class JsonFileCache {
public:
    explicit JsonFileCache(std::filesystem::path assetsRoot) : root(std::move(assetsRoot)) { }

    const std::filesystem::path& AssetsRoot() const { return root; }

    // The parsed file (a checked path relative to assets/); a missing file fails at asker,
    // the place that named it. The reference stays valid as long as the cache lives.
    const nlohmann::json& Get(const std::string& file, const DataLocation& asker);

    // Parses text, failing with "<file>: line L, column C: <what>" on a syntax error.
    // Comments (// and /* */) are allowed so authors can annotate their scenes.
    static nlohmann::json Parse(const std::string& text, const std::string& file);

private:
    std::filesystem::path root;
    std::unordered_map<std::string, std::unique_ptr<nlohmann::json>> parsed;
};
