// Reads a character kind's animation table from its JSON text. Any mistake is an
// AnimTableError naming the file and the entry ("clip \"Walk\", channel 2: ...").
#pragma once
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/anim/AnimTable.h"

class AnimTableReader {
public:
    // file is used in messages only.
    static AnimTable Read(const std::string& text, const std::string& file);

private:
    using Json = nlohmann::json;

    explicit AnimTableReader(std::string file) : file(std::move(file)) { }

    void ReadTable(const Json& root);
    void ReadParameters(const Json& node);
    void ReadClip(const std::string& name, const Json& node);
    AnimChannel ReadChannel(const Json& node, const AnimClip& clip, const std::string& entry);
    void ReadShape(const Json& node, AnimChannel& channel, const AnimClip& clip, const std::string& entry);
    AnimEvent ReadEvent(const Json& node, const AnimClip& clip, const std::string& entry);
    void ReadState(const Json& node, const std::string& entry);
    AnimCondition ReadCondition(const std::string& parameter, const Json& node, const std::string& entry);
    int PartIndex(const std::string& part);

    [[noreturn]] void Fail(const std::string& entry, const std::string& what) const;
    void OnlyKeys(const Json& node, std::initializer_list<const char*> keys, const std::string& entry) const;
    float Number(const Json& node, const char* key, float fallback, const std::string& entry) const;
    Vector3 Triple(const Json& node, const std::string& entry) const;

    std::string file;
    AnimTable table;
};
