#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <sstream>

ParsedOptions ParseAppOptions(int argc, const char* const* argv)
{
    AppOptions options;
    CLI::App app {"Hartwood: a first-person medieval action game", "hartwood"};
    app.add_flag("--headless", options.headless, "No window or sound; fixed frame time of 1/60 s");
    app.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::Range(1L, 1000000000L));
    app.add_option("--seconds", options.seconds,
           "Stop after S seconds of unscaled time (frames x 1/60 s when headless)")
        ->check(CLI::Range(0.001, 1.0e7));
    app.add_option("--seed", options.seed, "Seed of the random generator, for repeatable runs");
    app.add_option(
           "--data-dir", options.dataDir, "Folder for saves and settings (default: the user's data folder)")
        ->check([](const std::string& value) {
            return value.empty() ? std::string("must not be empty") : std::string();
        });
    app.add_option("--level", options.level, "Start the gameplay scene at level N (locks are not checked)")
        ->check(CLI::Range(AppOptions::FirstLevel, AppOptions::LastLevel));
    app.add_flag("--check-data", options.checkData, "Validate every asset and exit");
    app.add_flag("--version", options.version, "Print the version and exit");

    ParsedOptions parsed;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::ostringstream out;
        std::ostringstream err;
        parsed.exitCode = app.exit(error, out, err);
        parsed.message = parsed.exitCode == 0 ? out.str() : err.str();
        return parsed;
    }
    parsed.options = options;
    return parsed;
}
