// The one error a broken scene, prefab or build list raises: its text names the file, the
// object, the component, the field and what was expected, so a content author can fix it.
#pragma once
#include <stdexcept>
#include <string>

class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) { }
};
