// Where in the game's data a value was written: file, object path, component and field.
// Every loading error is raised through here so messages always read the same way.
#pragma once
#include <string>
#include <utility>

struct DataLocation {
    DataLocation() = default;
    DataLocation(std::string file, std::string object = {}, std::string component = {},
        std::string field = {}, std::string within = {})
        : file(std::move(file)), object(std::move(object)), component(std::move(component)),
          field(std::move(field)), within(std::move(within))
    {
    }

    std::string file;       // relative to assets/, e.g. "scenes/Gameplay.json"
    std::string object;     // path of names in that file, e.g. "/Canvas/HUD/CoinsText"
    std::string component;  // a component type name
    std::string field;      // a field or key, with list indices: "LevelTime[2]"
    // For data inside a prefab: which instance brought it in ("prefab instance /Guard in ...").
    std::string within;

    DataLocation WithObject(std::string path) const;
    DataLocation WithComponent(std::string type) const;
    DataLocation WithField(std::string name) const;

    // "file: object /A, component B, field c"
    std::string Describe() const;
    // Throws a DataError: "<where>: <what> (<within>)".
    [[noreturn]] void Fail(const std::string& what) const;
};
