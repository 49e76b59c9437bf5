// Sets the reference fields of a scene being loaded once every object of it exists, so a
// field may name an object written further down the file (or in another included file).
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/data/DataLocation.h"

class Component;
class GameObject;
class IdScope;
struct FieldInfo;
struct FieldType;

class ReferenceResolver {
public:
    struct Pending {
        Component* component = nullptr;
        const FieldInfo* field = nullptr;
        std::vector<size_t> indices;  // through the field's lists to the reference
        const nlohmann::json* value = nullptr;
        const IdScope* scope = nullptr;  // where "#id" is looked up: the file that wrote it
        DataLocation where;
        unsigned write = 0;
    };
    // Builds (once) the stored original of a prefab for {"prefab": file}.
    using TemplateMaker = std::function<GameObject*(const std::string& file, const DataLocation& where)>;

    // Numbers each write of a field: a reference from an earlier write (a prefab's value that
    // its instance overrides) is then dropped instead of overwriting the newer value.
    unsigned NoteWrite(const Component& component, const FieldInfo& field);
    void Add(Pending reference) { pending.push_back(std::move(reference)); }

    // "/A/B" paths name objects under these top-level objects; the first of equal names wins.
    void IndexPaths(const std::vector<GameObject*>& roots);
    // Sets every reference, or fails at the first that names nothing or the wrong kind of object.
    void ResolveAll(const TemplateMaker& makeTemplate);

private:
    GameObject* Target(const Pending& reference, const TemplateMaker& makeTemplate) const;
    void Set(const Pending& reference, GameObject* target) const;
    void IndexTree(GameObject& object, const std::string& path);

    struct KeyHash {
        size_t operator()(const std::pair<const void*, const void*>& key) const
        {
            return std::hash<const void*>()(key.first) * 31 + std::hash<const void*>()(key.second);
        }
    };
    std::unordered_map<std::pair<const void*, const void*>, unsigned, KeyHash> writes;
    std::deque<Pending> pending;  // a deque: templates add references while these resolve
    std::unordered_map<std::string, GameObject*> paths;
};
