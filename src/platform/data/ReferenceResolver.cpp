/*
 * Turns the references queued during a build into pointers. Each queued entry carries the number
 * of the write it came from; ResolveAll skips those a later write has replaced, finds the target
 * of the rest and stores it through the field's type. IndexPaths must run before ResolveAll, since
 * a plain path is looked up only in that index.
 */
#include "platform/data/ReferenceResolver.h"

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/data/AssetPath.h"
#include "platform/data/IdScope.h"

namespace {

std::string PathOf(const GameObject& object)
{
    std::string path;
    for (const Transform* t = object.transform(); t; t = t->parent())
        path = "/" + t->gameObject()->name + path;
    return path;
}

// "Ref<Slider>" -> "Slider", for the message about an object that lacks one.
std::string TargetTypeName(const FieldType& type)
{
    const std::string& name = type.typeName;
    if (name.size() > 5 && name.starts_with("Ref<")) return name.substr(4, name.size() - 5);
    return name;
}

}  // namespace

unsigned ReferenceResolver::NoteWrite(const Component& component, const FieldInfo& field)
{
    return ++writes[{&component, &field}];
}

void ReferenceResolver::IndexPaths(const std::vector<GameObject*>& roots)
{
    for (GameObject* root : roots) IndexTree(*root, "/" + root->name);
}

void ReferenceResolver::IndexTree(GameObject& object, const std::string& path)
{
    // emplace leaves an existing entry alone, which is how the first of two equal paths wins.
    paths.emplace(path, &object);
    for (Transform* child : object.transform()->Children())
        IndexTree(*child->gameObject(), path + "/" + child->gameObject()->name);
}

void ReferenceResolver::ResolveAll(const TemplateMaker& makeTemplate)
{
    // The size is read again on each pass, because making a template can queue more references.
    // The deque keeps this entry in place while that happens.
    for (size_t i = 0; i < pending.size(); ++i) {
        const Pending& reference = pending[i];
        auto latest = writes.find({reference.component, reference.field});
        // If a prefab wrote the field as write 1 and an override as write 2, the entry with 1 is
        // dropped; its indices might not even fit the newer list.
        if (latest != writes.end() && latest->second != reference.write) continue;
        Set(reference, Target(reference, makeTemplate));
    }
    pending.clear();
}

GameObject* ReferenceResolver::Target(const Pending& reference, const TemplateMaker& makeTemplate) const
{
    const nlohmann::json& value = *reference.value;
    if (value.is_null()) return nullptr;
    if (value.is_object())
        return makeTemplate(AssetPath::CheckValue(value["prefab"], reference.where), reference.where);

    const auto& text = value.get_ref<const std::string&>();
    if (text[0] == '#') {
        GameObject* found = reference.scope->Find(std::string_view(text).substr(1));
        if (!found) reference.where.Fail("no object has the id \"" + text.substr(1) + "\"");
        return found;
    }
    auto found = paths.find(text);
    if (found == paths.end()) reference.where.Fail("no object at the path \"" + text + "\"");
    return found->second;
}

void ReferenceResolver::Set(const Pending& reference, GameObject* target) const
{
    void* address = reference.field->AddressIn(*reference.component);
    const FieldType* type = reference.field->type;
    // For indices {2, 0} this steps into element 2 of the outer list, then element 0 of the inner
    // one, with type following down to the reference itself.
    for (size_t index : reference.indices) {
        address = type->listAt(address, index);
        type = type->element;
    }
    if (!target || type->refToGameObject) {
        type->setRef(address, target);
        return;
    }
    // A component reference takes the named object's first component of the field's type.
    for (const auto& component : target->Components())
        if (type->setRef(address, component.get())) return;
    reference.where.Fail("expected an object with a " + TargetTypeName(*type) + " component, but "
        + reference.value->dump() + " (" + PathOf(*target) + ") has none");
}
