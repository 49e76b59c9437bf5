/*
 * Builds game objects, attaches their components, passes messages through the hierarchy and
 * searches the running scene. An object keeps its own active flag apart from its state in the
 * hierarchy, and changes to the flag or the parent are passed to the world to refresh, but only
 * once the object is in the world. Components are owned here and get their owner and type before
 * any hook runs. Messages find methods by name through the type information, and searches walk the
 * world's object list.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"

GameObject::GameObject(std::string name) : name(std::move(name)) { }

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    World& world = World::Get();
    // Parented before it wakes, so an inactive parent keeps it asleep.
    world.BeginConstruction();
    GameObject* made = world.Adopt(std::make_unique<GameObject>(std::move(name)));
    if (parent) made->transform()->SetParent(parent->transform(), false);
    world.EndConstruction();
    return made;
}

void GameObject::SetActive(bool value)
{
    if (ownActive == value) return;
    ownActive = value;
    if (inWorld) World::Get().RefreshActive(*this);
}

void GameObject::MarkAsTemplate()
{
    templateFlag = true;
    if (inWorld) World::Get().RefreshActive(*this);
}

bool GameObject::ParentActive() const
{
    // A top-level object counts as having an active parent. Otherwise the parent's hierarchy state
    // is read instead of walking all ancestors, so a parent has to be refreshed before its
    // children.
    const Transform* parent = transformValue.parent();
    return !parent || parent->gameObject()->hierarchyActive;
}

void GameObject::OnHierarchyChanged()
{
    if (inWorld) World::Get().RefreshActive(*this);
}

Component* GameObject::AddComponent(const TypeInfo& type)
{
    // A type without a create function cannot be made from data, and the caller gets null.
    if (!type.create) return nullptr;
    return AddComponent(type, type.create());
}

Component* GameObject::AddComponent(const TypeInfo& type, std::unique_ptr<Component> component)
{
    Component* added = component.get();
    // Owner and type come first because Awake may already use transform(), GetComponent or Type().
    added->owner = this;
    added->typeInfo = &type;
    components.push_back(std::move(component));
    if (hierarchyActive) {
        World& world = World::Get();
        world.Awaken(*added);
        // Everything is tested again since Awake can switch off the object or the component. The
        // enabledCalled test prevents a second OnEnable when SetEnabled has already run it.
        if (hierarchyActive && added->isEnabled && !added->enabledCalled) {
            added->enabledCalled = true;
            added->OnEnable();
        }
    }
    return added;
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg)
{
    // The method may destroy or add components, so walk by index over those present now.
    size_t count = components.size();
    // The first bound leaves out components added during the loop, the second stops it if the list
    // has shrunk.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component& component = *components[i];
        // Components without such a method are passed over silently.
        if (const MethodInfo* found = component.Type().FindMethod(method)) found->call(component, arg);
    }
}

void GameObject::SendMessageUpwards(std::string_view method, const MessageArg& arg)
{
    for (Transform* t = &transformValue; t; t = t->parent()) t->gameObject()->SendMessage(method, arg);
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg)
{
    SendMessage(method, arg);
    // A copy, so a method that moves objects in the hierarchy does not disturb the loop. This
    // object gets the message before its children, and each child passes it on to its own.
    std::vector<Transform*> children = transformValue.Children();
    for (Transform* child : children) child->gameObject()->BroadcastMessage(method, arg);
}

namespace {

bool Findable(const GameObject& object) { return object.activeInHierarchy() && object.Slot()->object; }

// "A/B/C" names a path from a top-level object; a plain name matches any object.
bool MatchesPath(const GameObject& object, std::string_view path)
{
    // Names are compared from the last one upwards. For "A/B" the object must be called "B" and
    // its parent "A", and further ancestors are not checked; "/A/B" also requires that "A" has no
    // parent.
    const Transform* t = object.transform();
    while (true) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t->gameObject()->name != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        // A leading '/' asks for a top-level object.
        if (path.empty()) return t->parent() == nullptr;
        t = t->parent();
        if (!t) return false;
    }
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    // The first match in the world's list order wins when several objects share a name.
    for (const auto& object : World::Get().Objects())
        if (Findable(*object) && MatchesPath(*object, nameOrPath)) return object.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    for (const auto& object : World::Get().Objects())
        if (Findable(*object) && object->tag == tag) return object.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    for (const auto& object : World::Get().Objects())
        if (Findable(*object) && object->tag == tag) found.push_back(object.get());
    return found;
}
