// Turns a JSON value from a scene file into a component field of any kind the engine knows,
// with the type-erased operations of FieldType, so no component needs loading code of its own.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/FieldType.h"
#include "platform/data/DataLocation.h"

class FieldReader {
public:
    // Met for every reference (a field, or an element of a list of references) once its form
    // is checked; references are set later, when every object of the scene exists. indices
    // lead through the lists to the element ({} for a plain field).
    using ReferenceSink = std::function<void(
        const nlohmann::json& value, const std::vector<size_t>& indices, const DataLocation& where)>;

    // Writes value into the field at address, or fails at where with what was expected.
    static void Read(const nlohmann::json& value, const FieldType& type, void* address,
        const DataLocation& where, const ReferenceSink& onReference);

    // The words messages use for what a field takes ("a list of int") ...
    static std::string Expected(const FieldType& type);
    // ... and for what was written instead ("a string (\"abc\")").
    static std::string Describe(const nlohmann::json& value);
};
