/*
 * Reads and parses each data file on first use and answers later requests from memory. A missing
 * or unreadable file is reported at the asker, the place that named it, while a syntax error is
 * reported at its line and column in the file itself.
 */
#include "platform/data/JsonFileCache.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/data/DataError.h"

namespace {

// nlohmann reports the count of bytes read; authors think in lines and columns.
std::string LineAndColumn(const std::string& text, size_t bytesRead)
{
    // The last byte read is the one at fault, hence the 1 taken off; min keeps an error at the end
    // of the text in range.
    size_t position = bytesRead > 0 ? std::min(bytesRead - 1, text.size()) : 0;
    size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + position, '\n'));
    size_t lineStart = position == 0 ? std::string::npos : text.rfind('\n', position - 1);
    size_t column = lineStart == std::string::npos ? position + 1 : position - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." keeps
// only what went wrong; the position is ours.
std::string WhatWentWrong(const nlohmann::json::parse_error& error)
{
    std::string message = error.what();
    size_t start = message.find("parse error");
    size_t colon = start == std::string::npos ? std::string::npos : message.find(": ", start);
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

}  // namespace

const nlohmann::json& JsonFileCache::Get(const std::string& file, const DataLocation& asker)
{
    auto found = parsed.find(file);
    if (found != parsed.end()) return *found->second;

    std::filesystem::path full = root / file;
    // The overload with an error code does not throw, so a failed lookup also ends in the message
    // below.
    std::error_code error;
    if (!std::filesystem::is_regular_file(full, error)) asker.Fail("file " + file + " not found in assets/");
    std::ifstream in(full, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) asker.Fail("file " + file + " cannot be read");

    // Parsing comes before the insertion, so a broken file is never cached. The document lives on
    // the heap, and kept stays valid when its pointer moves into the map.
    auto made = std::make_unique<nlohmann::json>(Parse(text.str(), file));
    const nlohmann::json& kept = *made;
    parsed.emplace(file, std::move(made));
    return kept;
}

nlohmann::json JsonFileCache::Parse(const std::string& text, const std::string& file)
{
    try {
        return nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& error) {
        throw DataError(file + ": " + LineAndColumn(text, error.byte) + ": " + WhatWentWrong(error));
    }
}
