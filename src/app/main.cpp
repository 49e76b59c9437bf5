// hartwood: the game's entry point.
#include <iostream>

#include "app/AppOptions.h"
#include "app/AssetsFolder.h"
#include "app/Game.h"

int main(int argc, char** argv)
{
    ParsedOptions parsed = ParseAppOptions(argc, argv);
    // No options means the run ends here: exit code 0 sends the message to standard output, any
    // other to standard error.
    if (!parsed.options) {
        (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.exitCode;
    }
    Game game(*parsed.options, AssetsFolder::Locate(argc > 0 ? argv[0] : nullptr));
    return game.Run();
}
