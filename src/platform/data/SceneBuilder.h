// Builds the objects of one scene or prefab load from the game's JSON data: objects with their
// placement, components and fields, included files, prefab instances with their overrides,
// and the stored originals that template references ask for. Used by SceneLoader, which keeps
// the world's construction open around it so nothing wakes before every field is set.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/DataLocation.h"
#include "platform/data/IdScope.h"
#include "platform/data/JsonFileCache.h"
#include "platform/data/ReferenceResolver.h"

class Component;
class GameObject;
class Transform;

class SceneBuilder {
public:
    explicit SceneBuilder(std::filesystem::path assetsRoot) : files(std::move(assetsRoot)) { }

    // Builds a scene file and the files it includes; asker names where the file was named
    // (the build list's entry), for the message when it is missing.
    void AddScene(const std::string& file, const DataLocation& asker);
    // Builds one instance of a prefab file as a top-level object.
    GameObject* AddPrefab(const std::string& file);
    // Sets every reference once all objects exist. The objects stay asleep.
    void Finish();
    // Destroys everything this load made, templates included: a failed load leaves nothing.
    void DestroyAll();

    // The top-level objects of the scene (templates are not part of it).
    const std::vector<GameObject*>& Roots() const { return roots; }

private:
    using json = nlohmann::json;

    // The file being read, where its "#id"s live, and which prefab instance brought it in.
    struct FileContext {
        std::string file;
        IdScope* scope = nullptr;
        std::string within;
    };

    void AddFile(const std::string& file, const DataLocation& asker, std::vector<std::string>& chain);
    GameObject* BuildObject(const json& node, Transform* parent, const std::string& parentPath,
        const FileContext& context, const std::string& slot);
    GameObject* BuildPlain(
        const json& node, Transform* parent, const std::string& path, const FileContext& context);
    GameObject* BuildInstance(
        const json& node, Transform* parent, const std::string& parentPath, const FileContext& context);
    GameObject* BuildPrefabRoot(const std::string& file, Transform* parent, const FileContext& context);
    // What plain objects and prefab instances share: placement, id, added components and children.
    void FinishObject(const json& node, GameObject& object, const std::string& path,
        const DataLocation& where, const FileContext& context);
    void AddComponentFrom(
        const json& node, GameObject& object, const DataLocation& slot, const FileContext& context);
    void ReadFields(
        const json& fields, Component& component, const DataLocation& where, const IdScope& scope);
    void ApplyOverrides(
        const json& overrides, GameObject& root, const DataLocation& where, const FileContext& context);
    GameObject* Template(const std::string& file, const DataLocation& where);
    IdScope* NewScope();

    JsonFileCache files;
    ReferenceResolver references;
    std::vector<std::unique_ptr<IdScope>> scopes;
    IdScope* sceneScope = nullptr;  // shared by a scene and every file it includes
    std::vector<GameObject*> roots;
    std::vector<GameObject*> made;                           // every top-level object made, templates too
    std::unordered_map<std::string, GameObject*> templates;  // one per prefab file per load
    std::unordered_set<std::string> included;
    std::vector<std::string> prefabChain;  // instances being built, to catch a prefab inside itself
};
