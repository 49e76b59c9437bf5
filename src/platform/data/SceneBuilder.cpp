/*
 * Walks the parsed JSON depth first and makes objects from its nodes: first placement, then
 * components, then children. Plain field values are stored at once, while references are queued
 * with their scope and location for Finish, so the Add calls must come before it. A prefab
 * instance is built from its own file under a new id scope, takes its overrides, then goes through
 * the same finishing step as a plain object. Queued references point into the JSON cache and the
 * scopes, so both must live until Finish is done. Code after a failed check relies on
 * DataLocation::Fail not returning.
 */
#include "platform/data/SceneBuilder.h"

#include <algorithm>
#include <initializer_list>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/data/AssetPath.h"
#include "platform/data/FieldReader.h"

using nlohmann::json;

namespace {

constexpr std::initializer_list<const char*> SceneKeys = {"include", "objects"};
constexpr std::initializer_list<const char*> ObjectKeys
    = {"name", "id", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};
// An instance takes the keys of a plain object plus "prefab" and "overrides". A node without
// "prefab" is plain, and "overrides" in it is refused as unknown.
constexpr std::initializer_list<const char*> InstanceKeys = {"prefab", "name", "id", "tag", "layer", "active",
    "position", "rotation", "scale", "overrides", "components", "children"};
constexpr std::initializer_list<const char*> ComponentKeys = {"type", "enabled", "fields"};

std::string Joined(const std::vector<std::string>& parts, const char* separator)
{
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

// Refuses misspelt keys, which would otherwise be ignored without a word: "postion" fails, and the
// message lists the known keys. Callers must have checked that the node is an object.
void CheckKeys(const json& node, std::initializer_list<const char*> known, const DataLocation& where)
{
    for (const auto& [key, value] : node.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        where.Fail("unknown key \"" + key + "\" (known: " + Joined({known.begin(), known.end()}, ", ") + ")");
    }
}

// A typed value of an object's own key ("layer", "position"), when the key is there.
template <class T> bool ReadKey(const json& node, const char* key, T& out, const DataLocation& where)
{
    auto found = node.find(key);
    // With the key absent, out is not touched, so the caller's default stays in force.
    if (found == node.end()) return false;
    FieldReader::Read(*found, *FieldTypeFor<T>::Get(), &out, where.WithField(key), nullptr);
    return true;
}

const json& ListAt(const json& node, const char* key, const DataLocation& where)
{
    static const json empty = json::array();
    auto found = node.find(key);
    if (found == node.end()) return empty;
    if (!found->is_array())
        where.WithField(key).Fail("expected a list, got " + FieldReader::Describe(*found));
    return *found;
}

// Only fields that hold references have pending work an override must cancel.
bool HoldsReferences(const FieldType& type)
{
    if (type.kind == FieldKind::List) return HoldsReferences(*type.element);
    return type.kind == FieldKind::ObjectRef;
}

std::string Slot(const char* key, size_t index)
{
    return std::string(key) + "[" + std::to_string(index) + "]";
}

}  // namespace

void SceneBuilder::AddScene(const std::string& file, const DataLocation& asker)
{
    std::vector<std::string> chain;
    sceneScope = NewScope();
    AddFile(file, asker, chain);
}

void SceneBuilder::AddFile(
    const std::string& file, const DataLocation& asker, std::vector<std::string>& chain)
{
    // included keeps every file of the load, chain only those still open. If a includes b and b
    // includes a, chain is [a, b] and the message reads "a -> b -> a". If a includes b and c, and
    // c includes b, then b has left the chain and counts as included twice.
    if (included.contains(file)) {
        if (std::find(chain.begin(), chain.end(), file) == chain.end())
            asker.Fail("file " + file + " is included twice in this scene");
        chain.push_back(file);
        asker.Fail("include cycle: " + Joined(chain, " -> "));
    }
    included.insert(file);
    chain.push_back(file);

    const json& document = files.Get(file, asker);
    DataLocation top {file};
    if (!document.is_object())
        top.Fail("expected {\"include\": [...], \"objects\": [...]}, got " + FieldReader::Describe(document));
    CheckKeys(document, SceneKeys, top);

    const json& includes = ListAt(document, "include", top);
    for (size_t i = 0; i < includes.size(); ++i) {
        DataLocation at = top.WithField(Slot("include", i));
        AddFile(AssetPath::CheckValue(includes[i], at), at, chain);
    }
    // Included files share the scene's ids: one scope for the whole scene.
    FileContext context {file, sceneScope, ""};
    // Included files have added their objects by now, so they come first in roots and win when two
    // objects have the same path.
    const json& objects = ListAt(document, "objects", top);
    for (size_t i = 0; i < objects.size(); ++i)
        roots.push_back(BuildObject(objects[i], nullptr, "", context, Slot("objects", i)));
    chain.pop_back();
}

GameObject* SceneBuilder::AddPrefab(const std::string& file)
{
    FileContext context {file, NewScope(), ""};
    prefabChain.push_back(file);
    GameObject* root = BuildPrefabRoot(file, nullptr, context);
    prefabChain.pop_back();
    roots.push_back(root);
    return root;
}

GameObject* SceneBuilder::BuildObject(const json& node, Transform* parent, const std::string& parentPath,
    const FileContext& context, const std::string& slot)
{
    if (!node.is_object()) {
        DataLocation where {context.file, parentPath, "", slot, context.within};
        where.Fail("expected an object, got " + FieldReader::Describe(node));
    }
    if (node.contains("prefab")) return BuildInstance(node, parent, parentPath, context);
    std::string name = "GameObject";
    // A name of the wrong type fails here, with "?" in the path as the name is not known yet.
    // BuildPlain can then read it again without a check of its own.
    ReadKey(node, "name", name, {context.file, parentPath + "/?", "", "", context.within});
    return BuildPlain(node, parent, parentPath + "/" + name, context);
}

GameObject* SceneBuilder::BuildPlain(
    const json& node, Transform* parent, const std::string& path, const FileContext& context)
{
    DataLocation where {context.file, path, "", "", context.within};
    CheckKeys(node, ObjectKeys, where);
    std::string name = node.value("name", "GameObject");
    GameObject* object = World::Get().Adopt(std::make_unique<GameObject>(name));
    // The parent is set before FinishObject applies the local placement. An object without a
    // parent is noted in made at once, so DestroyAll finds it even if the rest of its build fails.
    if (parent)
        object->transform()->SetParent(parent, false);
    else
        made.push_back(object);
    FinishObject(node, *object, path, where, context);
    return object;
}

GameObject* SceneBuilder::BuildInstance(
    const json& node, Transform* parent, const std::string& parentPath, const FileContext& context)
{
    std::string name;
    bool named = ReadKey(node, "name", name, {context.file, parentPath + "/?", "", "", context.within});
    DataLocation where {context.file, parentPath + "/" + (named ? name : "?"), "", "", context.within};
    CheckKeys(node, InstanceKeys, where);
    DataLocation prefabKey = where.WithField("prefab");
    std::string file = AssetPath::CheckValue(node["prefab"], prefabKey);
    // Fetched early for the root's name, which the messages below need, and with the "prefab" key
    // as asker so a missing file is reported there. BuildPrefabRoot then gets the same parsed
    // copy.
    const json& prefab = files.Get(file, prefabKey);
    if (!named) {
        bool rootNamed = prefab.is_object() && prefab.contains("name") && prefab["name"].is_string();
        name = rootNamed ? prefab["name"].get<std::string>() : "GameObject";
    }
    std::string path = parentPath + "/" + name;
    where = where.WithObject(path);
    // prefabChain holds the prefabs being built right now, not all those used so far, so one file
    // may have two instances side by side.
    if (std::find(prefabChain.begin(), prefabChain.end(), file) != prefabChain.end()) {
        prefabChain.push_back(file);
        where.WithField("prefab").Fail("prefab cycle: " + Joined(prefabChain, " -> "));
    }

    // The prefab's own ids are this instance's alone; the scene reaches them as "#instance/id".
    std::string within = "prefab instance " + path + " in " + context.file;
    // The innermost instance is named first, and paths inside a prefab start at its own root. If
    // s.json places car.json as Car, and its root Car has a child instance Wheel, within reads
    // "prefab instance /Car/Wheel in car.json, prefab instance /Car in s.json".
    FileContext inner {file, NewScope(), context.within.empty() ? within : within + ", " + context.within};
    prefabChain.push_back(file);
    GameObject* object = BuildPrefabRoot(file, parent, inner);
    prefabChain.pop_back();

    // Set after the build, which used the prefab's own root name. The path index is made later, in
    // Finish, and so sees the instance's name.
    object->name = name;
    std::string id;
    if (ReadKey(node, "id", id, where)) context.scope->AddInner(id, inner.scope);
    // Overrides come before FinishObject adds the instance's own components and children, so they
    // reach only what the prefab brought. Their "#id" references are looked up in the scope of the
    // file that wrote them, not in the prefab's.
    if (node.contains("overrides")) ApplyOverrides(node["overrides"], *object, where, context);
    FinishObject(node, *object, path, where, context);
    return object;
}

GameObject* SceneBuilder::BuildPrefabRoot(
    const std::string& file, Transform* parent, const FileContext& context)
{
    const json& prefab = files.Get(file, {context.file, "", "", "", context.within});
    return BuildObject(prefab, parent, "", context, "");
}

// For an instance this runs on an object the prefab has already filled, so each setter is called
// only when its key is present and the prefab's other values stay.
void SceneBuilder::FinishObject(const json& node, GameObject& object, const std::string& path,
    const DataLocation& where, const FileContext& context)
{
    std::string text;
    if (ReadKey(node, "tag", text, where)) object.tag = text;
    int layer = 0;
    if (ReadKey(node, "layer", layer, where)) {
        if (layer < 0 || layer > 31)
            where.WithField("layer").Fail("expected a layer 0 to 31, got " + node["layer"].dump());
        object.layer = layer;
    }
    bool active = true;
    if (ReadKey(node, "active", active, where)) object.SetActive(active);
    Vector3 vector;
    Quaternion rotation;
    if (ReadKey(node, "position", vector, where)) object.transform()->SetLocalPosition(vector);
    if (ReadKey(node, "rotation", rotation, where)) object.transform()->SetLocalRotation(rotation);
    if (ReadKey(node, "scale", vector, where)) object.transform()->SetLocalScale(vector);
    if (ReadKey(node, "id", text, where)) context.scope->Add(text, &object, where);

    const json& components = ListAt(node, "components", where);
    for (size_t i = 0; i < components.size(); ++i)
        AddComponentFrom(components[i], object, where.WithField(Slot("components", i)), context);
    const json& children = ListAt(node, "children", where);
    for (size_t i = 0; i < children.size(); ++i)
        BuildObject(children[i], object.transform(), path, context, Slot("children", i));
}

void SceneBuilder::AddComponentFrom(
    const json& node, GameObject& object, const DataLocation& slot, const FileContext& context)
{
    if (!node.is_object() || !node.contains("type") || !node["type"].is_string())
        slot.Fail("expected a component {\"type\": name, ...}, got " + FieldReader::Describe(node));
    const std::string& typeName = node["type"].get_ref<const std::string&>();
    DataLocation where = slot.WithComponent(typeName);
    CheckKeys(node, ComponentKeys, where);
    TypeInfo* type = TypeInfo::FindByName(typeName);
    if (!type) where.Fail("unknown component type \"" + typeName + "\"");
    Component* component = object.AddComponent(*type);
    if (!component) where.Fail("component type " + typeName + " cannot be made from data");
    bool enabled = true;
    if (ReadKey(node, "enabled", enabled, where)) component->SetEnabled(enabled);
    if (node.contains("fields")) ReadFields(node["fields"], *component, where, *context.scope);
}

void SceneBuilder::ReadFields(
    const json& fields, Component& component, const DataLocation& where, const IdScope& scope)
{
    if (!fields.is_object())
        where.WithField("fields").Fail(
            "expected an object of field values, got " + FieldReader::Describe(fields));
    // The component's actual type is asked, so an override that names a base type can still set
    // fields of the derived one.
    const TypeInfo& type = component.Type();
    for (const auto& [name, value] : fields.items()) {
        DataLocation at = where.WithField(name);
        const FieldInfo* field = type.FindField(name);
        if (!field) {
            std::vector<std::string> known;
            for (const FieldInfo* each : type.AllFields()) known.push_back(each->name);
            at.Fail("unknown field (" + type.name + " has: " + Joined(known, ", ") + ")");
        }
        // The write is counted before the value is read, so even an empty list, which queues
        // nothing, cancels the references of an earlier write. Other fields get 0, as they hold no
        // references to number.
        unsigned write = HoldsReferences(*field->type) ? references.NoteWrite(component, *field) : 0;
        auto onReference
            = [&](const json& reference, const std::vector<size_t>& indices, const DataLocation& site) {
                  references.Add({&component, field, indices, &reference, &scope, site, write});
              };
        FieldReader::Read(value, *field->type, field->AddressIn(component), at, onReference);
    }
}

void SceneBuilder::ApplyOverrides(
    const json& overrides, GameObject& root, const DataLocation& where, const FileContext& context)
{
    DataLocation key = where.WithField("overrides");
    if (!overrides.is_object())
        key.Fail(
            "expected {\"child/path\": {\"Component\": {fields}}}, got " + FieldReader::Describe(overrides));
    for (const auto& [childPath, components] : overrides.items()) {
        Transform* child = root.transform()->Find(childPath);
        if (!child) key.Fail("the prefab has no child \"" + childPath + "\"");
        DataLocation at = where.WithObject(where.object + (childPath.empty() ? "" : "/" + childPath));
        if (!components.is_object())
            at.WithField("overrides")
                .Fail("expected {\"Component\": {fields}}, got " + FieldReader::Describe(components));
        for (const auto& [typeName, fields] : components.items()) {
            DataLocation site = at.WithComponent(typeName);
            const TypeInfo* type = TypeInfo::FindByName(typeName);
            if (!type) site.Fail("unknown component type \"" + typeName + "\"");
            Component* target = nullptr;
            // The first component that is of the named type or derives from it is taken; with two
            // matches the second is left alone.
            for (const auto& each : child->gameObject()->Components())
                if (!target && each->Type().IsOrDerivesFrom(*type)) target = each.get();
            if (!target) site.Fail("the object has no " + typeName + " component to override");
            ReadFields(fields, *target, site, *context.scope);
        }
    }
}

// Makes the original at the first reference to a prefab and hands the same one to later
// references. It runs inside ResolveAll: the template's own references join the same queue and are
// set later in that loop, so a prefab that refers to itself finds the finished entry in templates.
GameObject* SceneBuilder::Template(const std::string& file, const DataLocation& where)
{
    auto found = templates.find(file);
    if (found != templates.end()) return found->second;
    FileContext context {file, NewScope(), "template for " + where.Describe()};
    prefabChain = {file};
    const json& prefab = files.Get(file, where);
    // Having no parent, the template is put in made by BuildPlain, but it is not added to roots,
    // so paths can't reach it and it isn't returned with the scene.
    GameObject* original = BuildObject(prefab, nullptr, "", context, "");
    prefabChain.clear();
    original->MarkAsTemplate();
    templates.emplace(file, original);
    return original;
}

void SceneBuilder::Finish()
{
    references.IndexPaths(roots);
    references.ResolveAll(
        [this](const std::string& file, const DataLocation& where) { return Template(file, where); });
}

void SceneBuilder::DestroyAll()
{
    // Walks made rather than roots, because roots lacks the templates and any object whose build
    // failed halfway.
    for (GameObject* object : made)
        if (object->Slot()->object) Object::DestroyImmediate(object);
    made.clear();
    roots.clear();
    templates.clear();
}

IdScope* SceneBuilder::NewScope()
{
    // Held by pointer so that a scope keeps its address when the vector grows; contexts and queued
    // references point to it.
    scopes.push_back(std::make_unique<IdScope>());
    return scopes.back().get();
}
