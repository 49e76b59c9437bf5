// The ids ("#door") that one scene, or one prefab instance, gives its objects. A prefab's ids
// live in a scope of their own per instance, so two guards placed from one prefab each find
// their own "#bow"; the scene reaches inside an instance with "#guard1/bow".
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/data/DataLocation.h"

class GameObject;

class IdScope {
public:
    // Fails at where when the id is malformed or already taken in this scope.
    void Add(const std::string& id, GameObject* object, const DataLocation& where);
    // The scope of a prefab instance, reachable from this one through the instance's id.
    void AddInner(const std::string& id, IdScope* inner) { inners[id] = inner; }

    // "bow", or "guard1/bow" through instance scopes; nullptr when nothing has that id.
    GameObject* Find(std::string_view id) const;

private:
    struct Entry {
        GameObject* object = nullptr;
        std::string where;  // for the message when the id is used twice
    };
    std::unordered_map<std::string, Entry> objects;
    std::unordered_map<std::string, IdScope*> inners;
};
