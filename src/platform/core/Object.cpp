/*
 * Gives each object an id and a shared slot through which references find it, hands destruction
 * over to the World, and copies game object trees. A copy runs in two passes: the first clones the
 * tree and records which copy stands for which original, and the second uses that record to
 * redirect references. The passes can't be merged, because a component may refer to an object that
 * is cloned later.
 */
#include "platform/core/Object.h"

#include <unordered_map>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {
// Shared by all objects and raised without a lock, so objects must not be constructed on several
// threads at once.
int nextInstanceId = 1;
}

Object::Object() : slot(std::make_shared<ObjectSlot>()), instanceId(nextInstanceId++) { slot->object = this; }

// A copy is a new object with a handle of its own.
Object::Object(const Object&) : Object() { }

// References may hold the slot longer than the object lives, so the pointer is cleared here; doing
// so again after ReleaseSlot changes nothing.
Object::~Object()
{
    if (slot) slot->object = nullptr;
}

void Object::ReleaseSlot()
{
    if (slot) slot->object = nullptr;
}

void Object::Destroy(Object* object, float delay)
{
    if (object) World::Get().MarkForDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object)
{
    if (!object) return;
    World::Get().DestroyNow(*object);
}

void Object::DontDestroyOnLoad(GameObject* object)
{
    if (!object) return;
    // Only whole trees survive a scene change, so the flag belongs to the root.
    object->transform()->root()->gameObject()->dontDestroyOnLoad = true;
}

namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

// Clones parent before children and enters each game object and copied component in the map. Only
// the root's name gets the suffix.
GameObject* CloneTree(const GameObject& original, Transform* parent, CloneMap& map, bool isRoot)
{
    auto copy = std::make_unique<GameObject>(isRoot ? original.name + "(Clone)" : original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->SetActive(original.activeSelf());
    const Transform* from = original.transform();
    copy->transform()->SetLocalPosition(from->localPosition());
    copy->transform()->SetLocalRotation(from->localRotation());
    copy->transform()->SetLocalScale(from->localScale());
    // Ownership moves to the World here, so copy is empty afterwards and only made may be used.
    GameObject* made = World::Get().Adopt(std::move(copy));
    if (parent) made->transform()->SetParent(parent, false);
    map[&original] = made;

    for (const auto& component : original.Components()) {
        const TypeInfo& type = component->Type();
        // A skipped component gets no map entry, so references to it in the copy keep pointing at
        // the original's component.
        if (!type.clone) {
            Debug::LogError("cannot copy component " + type.name + " of " + original.name);
            continue;
        }
        Component* cloned = made->AddComponent(type, type.clone(*component));
        map[component.get()] = cloned;
    }
    for (Transform* child : from->Children()) CloneTree(*child->gameObject(), made->transform(), map, false);
    return made;
}

void RemapField(void* field, const FieldType& type, const CloneMap& map)
{
    // A target missing from the map, such as null or an object outside the tree, is left as it is:
    // a copied turret's barrel reference moves to the new barrel, while its reference to the
    // player stays.
    if (type.kind == FieldKind::ObjectRef) {
        auto found = map.find(type.getRef(field));
        if (found != map.end()) type.setRef(field, found->second);
    } else if (type.kind == FieldKind::List && type.element->kind == FieldKind::ObjectRef) {
        size_t size = type.listSize(field);
        for (size_t i = 0; i < size; ++i) RemapField(type.listAt(field, i), *type.element, map);
    }
}

// References from the copied tree into itself now point at the copies, as a prefab expects.
void RemapReferences(const CloneMap& map)
{
    for (auto& [original, copy] : map) {
        // The map also holds game objects; only components have fields to go through.
        auto* component = dynamic_cast<Component*>(copy);
        if (!component) continue;
        for (const FieldInfo* field : component->Type().AllFields())
            RemapField(field->AddressIn(*component), *field->type, map);
    }
}

}  // namespace

GameObject* Object::Instantiate(
    const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent)
{
    if (!original) return nullptr;
    World& world = World::Get();
    world.BeginConstruction();
    CloneMap map;
    GameObject* root = CloneTree(*original, parent, map, true);
    root->SetActive(original->activeSelf());
    // Replaces the position and rotation that CloneTree copied; the local scale stays as copied.
    root->transform()->SetPositionAndRotation(position, rotation);
    // Must come before EndConstruction, so that construction closes with references already
    // pointing into the copy.
    RemapReferences(map);
    world.EndConstruction();
    return root;
}

GameObject* Object::Instantiate(const GameObject* original)
{
    if (!original) return nullptr;
    // No parent is passed on, even when the original has one.
    return Instantiate(original, original->transform()->position(), original->transform()->rotation());
}

// Keeps the original's local position, rotation and scale, now relative to the given parent.
GameObject* Object::Instantiate(const GameObject* original, Transform* parent)
{
    if (!original) return nullptr;
    World& world = World::Get();
    world.BeginConstruction();
    CloneMap map;
    GameObject* root = CloneTree(*original, parent, map, true);
    RemapReferences(map);
    world.EndConstruction();
    return root;
}
