// A thing in the scene: a name, a tag, a layer, an active flag, a transform and the
// components that give it behaviour. It holds nothing else.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MessageArg.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeInfo.h"

class Component;
class TypeInfo;
class World;

class GameObject final : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // A new object in the running scene; it is awake at once if active.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() { return &transformValue; }
    const Transform* transform() const { return &transformValue; }

    bool activeSelf() const { return ownActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    void SetActive(bool value);
    bool CompareTag(std::string_view other) const { return tag == other; }

    // A template is a stored original that is only ever copied: never awake, never found.
    bool isTemplate() const { return templateFlag; }
    void MarkAsTemplate();

    template <class T> T* AddComponent();
    // By type name from scene data: a new default component of that type.
    Component* AddComponent(const TypeInfo& type);
    // An already made component (a copy, for instance) joins this object.
    Component* AddComponent(const TypeInfo& type, std::unique_ptr<Component> component);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    void SendMessage(std::string_view method, const MessageArg& arg = {});
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {});
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {});

    // Searches of the running scene; only active objects are found.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Called by Transform when this object moves in the hierarchy.
    void OnHierarchyChanged();

private:
    friend class World;
    friend class Object;

    bool ParentActive() const;
    bool inWorld = false;  // known to the world's object list
    bool dontDestroyOnLoad = false;
    bool templateFlag = false;

    Transform transformValue {this};
    bool ownActive = true;
    bool hierarchyActive = false;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T> T* GameObject::AddComponent()
{
    return static_cast<T*>(AddComponent(TypeInfo::Of<T>(), std::make_unique<T>()));
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> found;
    for (const auto& component : components)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !hierarchyActive && !templateFlag) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transformValue.Children())
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    if (!includeInactive && !hierarchyActive && !templateFlag) return found;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (Transform* child : transformValue.Children()) {
        auto below = child->gameObject()->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

template <class T> T* GameObject::GetComponentInParent() const
{
    for (const Transform* t = &transformValue; t; t = t->parent())
        if (T* found = t->gameObject()->GetComponent<T>()) return found;
    return nullptr;
}
