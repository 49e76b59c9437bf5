/*
 * Looks up types, fields and methods by name and converts message arguments to the type a receiver
 * wants. Types register by name in one process-wide map, and each links to its base, so member
 * searches climb from the most derived type upward. The argument converters fall back to zero, an
 * empty string or null when a value cannot be converted.
 */
#include "platform/core/TypeInfo.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/core/Component.h"

namespace {

std::map<std::string, TypeInfo*, std::less<>>& Registry()
{
    // Built on first use, so registering works even during static initialisation. The transparent
    // comparator lets find take a string_view without building a string.
    static std::map<std::string, TypeInfo*, std::less<>> registry;
    return registry;
}

}  // namespace

// The derived type is searched first, so its field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    for (const TypeInfo* type = this; type; type = type->base)
        for (const FieldInfo& field : type->fields)
            if (field.name == fieldName) return &field;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const
{
    for (const TypeInfo* type = this; type; type = type->base)
        for (const MethodInfo& method : type->methods)
            if (method.name == methodName) return &method;
    return nullptr;
}

// Own fields come before base fields, and a hidden base field is still listed. The pointers refer
// into the types' own lists.
std::vector<const FieldInfo*> TypeInfo::AllFields() const
{
    std::vector<const FieldInfo*> all;
    for (const TypeInfo* type = this; type; type = type->base)
        for (const FieldInfo& field : type->fields) all.push_back(&field);
    return all;
}

// Compares addresses, not names; a type counts as deriving from itself.
bool TypeInfo::IsOrDerivesFrom(const TypeInfo& other) const
{
    for (const TypeInfo* type = this; type; type = type->base)
        if (type == &other) return true;
    return false;
}

TypeInfo* TypeInfo::FindByName(std::string_view typeName)
{
    auto found = Registry().find(typeName);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<TypeInfo*> TypeInfo::AllRegistered()
{
    std::vector<TypeInfo*> all;
    for (auto& [name, info] : Registry()) all.push_back(info);
    return all;
}

void TypeInfo::RegisterName(TypeInfo& info)
{
    info.registered = true;
    // The map stores the address, so info must outlive its use here. Registering a name again
    // replaces the earlier entry.
    Registry()[info.name] = &info;
}

void CallWithArg(Component& component, const MethodInfo& method, const MessageArg& arg)
{
    method.call(component, arg);
}

namespace typeinfo_detail {

FieldType* NewFieldType()
{
    // Holding pointers keeps each FieldType at a fixed address when the vector grows.
    static std::vector<std::unique_ptr<FieldType>> owned;
    owned.push_back(std::make_unique<FieldType>());
    return owned.back().get();
}

int ArgAsInt(const MessageArg& arg)
{
    if (auto* i = std::get_if<int>(&arg)) return *i;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&arg)) {
        int value = 0;
        // Parsing stops at the first character that does not fit: "12abc" gives 12. If nothing
        // parses, value stays 0.
        std::from_chars(s->data(), s->data() + s->size(), value);
        return value;
    }
    return 0;
}

float ArgAsFloat(const MessageArg& arg)
{
    if (auto* f = std::get_if<float>(&arg)) return *f;
    if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&arg)) {
        float value = 0.0f;
        std::from_chars(s->data(), s->data() + s->size(), value);
        return value;
    }
    return 0.0f;
}

std::string ArgAsString(const MessageArg& arg)
{
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* i = std::get_if<int>(&arg)) return std::to_string(*i);
    // std::to_string writes six decimals, so 1.5 becomes "1.500000".
    if (auto* f = std::get_if<float>(&arg)) return std::to_string(*f);
    return {};
}

GameObject* ArgAsObject(const MessageArg& arg)
{
    if (auto* o = std::get_if<GameObject*>(&arg)) return *o;
    return nullptr;
}

}  // namespace typeinfo_detail
