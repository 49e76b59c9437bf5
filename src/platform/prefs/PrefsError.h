// The one error PlayerPrefs throws: the store cannot be started (data folder missing or not writable,
// a file that cannot be opened). Damaged files and later write failures are logged, never thrown.
#pragma once
#include <stdexcept>
#include <string>

class PrefsError : public std::runtime_error {
public:
    explicit PrefsError(const std::string& message) : std::runtime_error(message) { }
};
