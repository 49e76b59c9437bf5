// The base of everything that lives in a scene: game objects and their components.
// It owns the handle that references read, and offers the engine's create/destroy verbs.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

class Object;
class GameObject;
class Transform;

// Shared by an object and every reference to it; cleared when the object is destroyed.
struct ObjectSlot {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&);
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId; }
    const std::shared_ptr<ObjectSlot>& Slot() const { return slot; }
    // True once Destroy has been asked for; the object still answers until the frame ends.
    bool IsDestroying() const { return destroying; }

    // Removes the object (a game object with its children and components, or one
    // component) at the end of the frame, or after delay seconds of game time.
    static void Destroy(Object* object, float delay = 0.0f);
    // Removes at once; for tools and tests, never from inside a frame's callbacks.
    static void DestroyImmediate(Object* object);
    // Copies a game object tree; the copy of the root is named "<name>(Clone)".
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(
        const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, Transform* parent);
    // The object (a root) and its children survive scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    template <class T> static T* FindObjectOfType(bool includeInactive = false);

protected:
    friend class World;
    // Clears the handle so every reference reads as null.
    void ReleaseSlot();

private:
    std::shared_ptr<ObjectSlot> slot;
    int instanceId = 0;
    bool destroying = false;
};
