// What the engine knows of a component type: its name in scene files, how to make and
// copy one, the fields scene data may set, and the methods that may be called by name
// (by-name messages, UI buttons, animation events).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/FieldType.h"
#include "platform/core/MessageArg.h"

class Component;

struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    void* (*address)(Component& component, const FieldInfo& self) = nullptr;
    // The member pointer, kept as bytes so one plain function serves every field.
    alignas(std::max_align_t) unsigned char member[sizeof(void*) * 2] = {};

    void* AddressIn(Component& component) const { return address(component, *this); }
};

struct MethodInfo {
    std::string name;
    std::string argumentType;  // "", "int", "float", "string", "GameObject"
    std::function<void(Component&, const MessageArg&)> call;
};

class TypeInfo {
public:
    TypeInfo(std::type_index id, std::string fallbackName) : id(id), name(std::move(fallbackName)) { }

    std::type_index id;
    std::string name;
    bool registered = false;   // known to scene data by name
    TypeInfo* base = nullptr;  // fields and methods of the base type come through here
    std::unique_ptr<Component> (*create)() = nullptr;
    std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    // These search this type, then its bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    std::vector<const FieldInfo*> AllFields() const;
    bool IsOrDerivesFrom(const TypeInfo& other) const;

    template <class T> static TypeInfo& Of();
    static TypeInfo* FindByName(std::string_view typeName);
    static std::vector<TypeInfo*> AllRegistered();

    // Called by TypeBuilder once a type's description is complete.
    static void RegisterName(TypeInfo& info);
};

void CallWithArg(Component& component, const MethodInfo& method, const MessageArg& arg);

#include "platform/core/TypeInfoImpl.h"
