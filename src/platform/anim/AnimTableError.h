// A table file that cannot be used: the message names the file and the entry at fault.
#pragma once
#include <stdexcept>
#include <string>

class AnimTableError : public std::runtime_error {
public:
    explicit AnimTableError(const std::string& message) : std::runtime_error(message) { }
};
