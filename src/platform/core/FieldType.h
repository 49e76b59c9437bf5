// How a component field looks to scene data: its kind, and for lists and references the
// operations that let a loader fill it without knowing the component's C++ type.
#pragma once
#include <cstddef>
#include <string>
#include <typeindex>
#include <vector>

class Object;

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Vector4,
    Quaternion,  // written in data as Euler angles in degrees
    Color,
    Enum,       // stored as its int value, written in data by name or number
    ObjectRef,  // Ref<GameObject> or Ref<SomeComponent>
    List,       // std::vector of any of these
};

struct FieldType {
    FieldKind kind = FieldKind::Int;
    std::string typeName;  // for messages: "float", "Ref<Slider>", "list of int"...

    // Enum
    std::vector<std::string> enumNames;
    int (*getEnum)(const void* field) = nullptr;
    void (*setEnum)(void* field, int value) = nullptr;

    // ObjectRef: the target type (GameObject or a component type) and access to the handle.
    std::type_index refTarget = typeid(void);
    bool refToGameObject = false;
    // Returns false when the object is not of the target type.
    bool (*setRef)(void* field, Object* target) = nullptr;
    Object* (*getRef)(const void* field) = nullptr;

    // List
    const FieldType* element = nullptr;
    size_t (*listSize)(const void* field) = nullptr;
    void (*listResize)(void* field, size_t size) = nullptr;
    void* (*listAt)(void* field, size_t index) = nullptr;
};
