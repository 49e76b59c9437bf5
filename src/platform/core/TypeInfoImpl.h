// Templates behind TypeInfo: field kinds for each C++ type, and the builder that a
// component's .cpp uses to describe itself. Included by TypeInfo.h only.
#pragma once
#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"

// Turns C++ member pointers into run-time descriptions, so that fields can be set and methods
// called without knowing the component's class. A static TypeRegistration takes the one TypeInfo
// of T, names it, lets the describe function fill it through a TypeBuilder and then registers the
// name. FieldTypeFor chooses the FieldType for a field from its C++ type, and AddField stores the
// member pointer as bytes that MemberAddress reads back. Methods are stored as lambdas that cast
// the component and convert the argument. Those casts to T are unchecked, so a description may be
// used only on a component that is a T.
class GameObject;

// Left undefined on purpose for the general case: a field whose type has no specialization below
// fails to compile instead of failing when a scene is read.
template <class T> struct FieldTypeFor;

namespace typeinfo_detail {

// Field types live as long as the process; this list owns them.
FieldType* NewFieldType();

// Fills in the kind and name only; the list, reference and enum callbacks are not set for plain
// kinds. Every call makes another FieldType, so callers keep the result in a static.
inline const FieldType* Plain(FieldKind kind, const char* name)
{
    FieldType* type = NewFieldType();
    type->kind = kind;
    type->typeName = name;
    return type;
}

int ArgAsInt(const MessageArg& arg);
float ArgAsFloat(const MessageArg& arg);
std::string ArgAsString(const MessageArg& arg);
GameObject* ArgAsObject(const MessageArg& arg);

// Finds the field inside one component. T and M must be the types the bytes were stored with,
// because nothing in the bytes tells them apart.
template <class T, class M> void* MemberAddress(Component& component, const FieldInfo& field)
{
    M T::*member;
    // The bytes are copied into a real member pointer rather than read through a cast, which would
    // break the aliasing rules.
    std::memcpy(&member, field.member, sizeof member);
    return &(static_cast<T&>(component).*member);
}

}  // namespace typeinfo_detail

// The function-local static makes Get build its type on first use and return the same pointer
// afterwards, whatever order static registrations run in.
#define HARTWOOD_PLAIN_FIELD(CppType, Kind, Name)                                                            \
    template <> struct FieldTypeFor<CppType> {                                                               \
        static const FieldType* Get()                                                                        \
        {                                                                                                    \
            static const FieldType* type = typeinfo_detail::Plain(FieldKind::Kind, Name);                    \
            return type;                                                                                     \
        }                                                                                                    \
    };
HARTWOOD_PLAIN_FIELD(bool, Bool, "bool")
HARTWOOD_PLAIN_FIELD(int, Int, "int")
HARTWOOD_PLAIN_FIELD(float, Float, "float")
HARTWOOD_PLAIN_FIELD(std::string, String, "string")
HARTWOOD_PLAIN_FIELD(Vector2, Vector2, "Vector2")
HARTWOOD_PLAIN_FIELD(Vector3, Vector3, "Vector3")
HARTWOOD_PLAIN_FIELD(Vector4, Vector4, "Vector4")
HARTWOOD_PLAIN_FIELD(Quaternion, Quaternion, "Quaternion")
HARTWOOD_PLAIN_FIELD(Color, Color, "Color")
#undef HARTWOOD_PLAIN_FIELD

template <class T> struct FieldTypeFor<Ref<T>> {
    static const FieldType* Get()
    {
        static const FieldType* type = [] {
            FieldType* made = typeinfo_detail::NewFieldType();
            made->kind = FieldKind::ObjectRef;
            made->refTarget = typeid(T);
            made->refToGameObject = std::is_same_v<T, GameObject>;
            if constexpr (std::is_same_v<T, GameObject>)
                made->typeName = "Ref<GameObject>";
            else
                made->typeName = "Ref<" + TypeInfo::Of<T>().name + ">";
            // A null target clears the reference and counts as success. A target of the wrong
            // class returns false and leaves the field as it was, so the caller can report it.
            made->setRef = [](void* field, Object* target) {
                T* typed = target ? dynamic_cast<T*>(target) : nullptr;
                if (target && !typed) return false;
                *static_cast<Ref<T>*>(field) = Ref<T>(typed);
                return true;
            };
            made->getRef
                = [](const void* field) -> Object* { return static_cast<const Ref<T>*>(field)->get(); };
            return made;
        }();
        return type;
    }
};

// Lists nest, because the element type is looked up the same way: a vector of float vectors is
// named "list of list of float".
template <class T> struct FieldTypeFor<std::vector<T>> {
    static const FieldType* Get()
    {
        static const FieldType* type = [] {
            FieldType* made = typeinfo_detail::NewFieldType();
            made->kind = FieldKind::List;
            made->element = FieldTypeFor<T>::Get();
            made->typeName = "list of " + made->element->typeName;
            made->listSize
                = [](const void* field) { return static_cast<const std::vector<T>*>(field)->size(); };
            made->listResize
                = [](void* field, size_t size) { static_cast<std::vector<T>*>(field)->resize(size); };
            // The index is not checked, so it must be below listSize. The address holds only until
            // the next resize. A std::vector<bool> has no addressable elements and so cannot be a
            // field.
            made->listAt = [](void* field, size_t index) -> void* {
                return &(*static_cast<std::vector<T>*>(field))[index];
            };
            return made;
        }();
        return type;
    }
};

// Builds the description on first request and returns the same object from then on, so its address
// can be kept, as Inherits does. Until a registration renames it, the name is the one typeid
// gives.
template <class T> TypeInfo& TypeInfo::Of()
{
    static TypeInfo info = [] {
        TypeInfo made(typeid(T), typeid(T).name());
        // Types that are abstract or not components keep null create and clone pointers, so
        // callers must test them before use.
        constexpr bool concrete = std::is_base_of_v<Component, T> && !std::is_abstract_v<T>;
        if constexpr (concrete && std::is_default_constructible_v<T>)
            made.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        if constexpr (concrete && std::is_copy_constructible_v<T>)
            made.clone = [](const Component& original) -> std::unique_ptr<Component> {
                // Copies as exactly T. An original of a class derived from T would lose its
                // derived part, so take clone from the TypeInfo of the object's own class.
                return std::make_unique<T>(static_cast<const T&>(original));
            };
        return made;
    }();
    return info;
}

// Describes a component type to the engine; used once per type from a static registration.
template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) { }

    // Fields and methods of the base type are found through it.
    template <class Base> TypeBuilder& Inherits()
    {
        // Of builds the base description on demand, so the base need not have been registered yet.
        info.base = &TypeInfo::Of<Base>();
        return *this;
    }

    template <class M> TypeBuilder& Field(std::string name, M T::*member)
    {
        return AddField(std::move(name), member, FieldTypeFor<M>::Get());
    }

    // An enum field, written in data by one of its names (in value order from 0) or by number.
    template <class E>
    requires std::is_enum_v<E> TypeBuilder& Field(
        std::string name, E T::*member, std::initializer_list<const char*> names)
    {
        // Each enum field gets its own FieldType, since the names belong to the field. With names
        // Off and On, Off stands for 0 and On for 1.
        FieldType* type = typeinfo_detail::NewFieldType();
        type->kind = FieldKind::Enum;
        type->typeName = "enum";
        for (const char* n : names) type->enumNames.emplace_back(n);
        type->getEnum = [](const void* field) { return static_cast<int>(*static_cast<const E*>(field)); };
        type->setEnum = [](void* field, int value) { *static_cast<E*>(field) = static_cast<E>(value); };
        return AddField(std::move(name), member, type);
    }

    // The overloads are chosen by the method's signature, which also fixes the argumentType text.
    // Only methods that return void and take at most one argument fit.
    TypeBuilder& Method(std::string name, void (T::*method)())
    {
        return AddMethod(std::move(name), "",
            [method](Component& c, const MessageArg&) { (static_cast<T&>(c).*method)(); });
    }
    TypeBuilder& Method(std::string name, void (T::*method)(int))
    {
        return AddMethod(std::move(name), "int", [method](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*method)(typeinfo_detail::ArgAsInt(a));
        });
    }
    TypeBuilder& Method(std::string name, void (T::*method)(float))
    {
        return AddMethod(std::move(name), "float", [method](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*method)(typeinfo_detail::ArgAsFloat(a));
        });
    }
    TypeBuilder& Method(std::string name, void (T::*method)(std::string))
    {
        return AddMethod(std::move(name), "string", [method](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*method)(typeinfo_detail::ArgAsString(a));
        });
    }
    // Recorded as "string", like the by-value form. The converted string is a temporary that lasts
    // for the call, so the method must copy it to keep it.
    TypeBuilder& Method(std::string name, void (T::*method)(const std::string&))
    {
        return AddMethod(std::move(name), "string", [method](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*method)(typeinfo_detail::ArgAsString(a));
        });
    }
    TypeBuilder& Method(std::string name, void (T::*method)(GameObject*))
    {
        return AddMethod(std::move(name), "GameObject", [method](Component& c, const MessageArg& a) {
            (static_cast<T&>(c).*method)(typeinfo_detail::ArgAsObject(a));
        });
    }

private:
    // The FieldInfo keeps only the pointer to the type, which is why types come from NewFieldType
    // and are not freed while the process runs.
    template <class M> TypeBuilder& AddField(std::string name, M T::*member, const FieldType* type)
    {
        // The size of a member pointer depends on the compiler and class, so a pointer too big for
        // the byte array stops the build here instead of overrunning it.
        static_assert(sizeof member <= sizeof(FieldInfo::member));
        FieldInfo field;
        field.name = std::move(name);
        field.type = type;
        field.address = &typeinfo_detail::MemberAddress<T, M>;
        std::memcpy(field.member, &member, sizeof member);
        info.fields.push_back(std::move(field));
        return *this;
    }

    // Appends in call order and does not look for a method already listed under the same name.
    TypeBuilder& AddMethod(
        std::string name, std::string argumentType, std::function<void(Component&, const MessageArg&)> call)
    {
        info.methods.push_back({std::move(name), std::move(argumentType), std::move(call)});
        return *this;
    }

    TypeInfo& info;
};

// A component type known to scene data by name:
//   const TypeRegistration<TorchFlicker> registration("TorchFlicker", [](TypeBuilder<TorchFlicker>& t) {
//       t.Field("Speed", &TorchFlicker::Speed);
//   });
template <class T> class TypeRegistration {
public:
    // A null describe is allowed and gives a type that has a name but no fields or methods of its
    // own. RegisterName comes last, so the description is full before it can be found by name.
    TypeRegistration(const char* name, void (*describe)(TypeBuilder<T>&))
    {
        TypeInfo& info = TypeInfo::Of<T>();
        info.name = name;
        TypeBuilder<T> builder(info);
        if (describe) describe(builder);
        TypeInfo::RegisterName(info);
    }
};
