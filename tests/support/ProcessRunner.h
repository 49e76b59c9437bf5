// Runs a program (no shell) and collects its exit code and output, for tests of whole runs.
#pragma once
#include <string>
#include <vector>

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;

    // The last non-empty line of standard output.
    std::string LastLine() const;
};

ProcessResult RunProcess(
    const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
