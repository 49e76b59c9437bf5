// The animation tables of the game's character kinds, read from assets/anim/<name>.json
// the first time an animator names one and shared by every character of that kind.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimTable.h"

class AnimTableLibrary {
public:
    // The game's assets folder; tables are read from its anim/ folder. Forgets loaded tables.
    static void SetAssetsFolder(const std::filesystem::path& assets);
    static std::filesystem::path Folder();

    // The table a controller names ("soldier" reads anim/soldier.json). Null when it cannot be
    // used: the reason, naming the file and the entry, is logged once per controller name.
    // owner says who asked, for that message.
    static std::shared_ptr<const AnimTable> Find(const std::string& controller, const std::string& owner);

    // Reads the table a controller names, throwing AnimTableError when it cannot be used.
    static AnimTable Load(const std::string& controller);

    // Reads every table in the folder; one message per table that cannot be used.
    static std::vector<std::string> CheckAll();

    static void Clear();
};
