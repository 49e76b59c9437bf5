/*
 * Checks a JSON value against a FieldType and writes it through an untyped address. Read starts
 * ReadAt, which picks the conversion by kind; lists go through ReadList, which calls ReadAt again
 * for each element. References are not written here: their form is checked and they are passed to
 * the caller's sink. A value that does not fit ends in a DataError that joins the words of
 * Expected and Describe.
 */
#include "platform/data/FieldReader.h"

#include <climits>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/core/Vector4.h"
#include "platform/data/AssetPath.h"

using nlohmann::json;

namespace {

[[noreturn]] void Mismatch(const json& value, const FieldType& type, const DataLocation& where)
{
    where.Fail("expected " + FieldReader::Expected(type) + ", got " + FieldReader::Describe(value));
}

// 3 and 3.0 are both whole; 2.5 is not, and neither is a number past int's range.
std::optional<int> WholeNumber(const json& value)
{
    // Unsigned must be tested first, because is_number_integer is also true for unsigned values.
    // The parser stores 3 as unsigned and -3 as signed.
    if (value.is_number_unsigned()) {
        auto number = value.get<unsigned long long>();
        // Compared as unsigned long long, so 3000000000 is refused here instead of wrapping to a
        // negative int.
        if (number <= static_cast<unsigned long long>(INT_MAX)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        auto number = value.get<long long>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
    } else if (value.is_number_float()) {
        double number = value.get<double>();
        // The range is checked before the cast, since converting a double outside int's range is
        // undefined behaviour.
        if (std::isfinite(number) && std::trunc(number) == number && number >= INT_MIN && number <= INT_MAX)
            return static_cast<int>(number);
    }
    return std::nullopt;
}

// Fills count floats from a list of exactly that many numbers.
bool Numbers(const json& value, float* out, size_t count)
{
    // The size is tested before anything is written. A wrong element further on can leave out
    // partly filled, so callers must drop it when this returns false.
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

std::optional<Color> ColorValue(const json& value)
{
    if (value.is_string()) return Color::FromHex(value.get_ref<const std::string&>());
    // Alpha starts at 1, so [1, 0, 0] gives an opaque red. A list of four fails the first Numbers
    // call on its size alone and is then read in full by the second.
    float channels[4] = {0, 0, 0, 1};
    if (Numbers(value, channels, 3) || Numbers(value, channels, 4))
        return Color {channels[0], channels[1], channels[2], channels[3]};
    return std::nullopt;
}

// A name gives its position in enumNames, and a number is taken as that position. With the names
// Idle and Run, "Run", 1 and 1.0 all give 1, while 2 and "run" are refused. A type without names
// takes any int but no string.
std::optional<int> EnumValue(const json& value, const FieldType& type)
{
    const auto& names = type.enumNames;
    if (value.is_string()) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == value.get_ref<const std::string&>()) return static_cast<int>(i);
        return std::nullopt;
    }
    std::optional<int> number = WholeNumber(value);
    if (number && !names.empty() && (*number < 0 || *number >= static_cast<int>(names.size())))
        return std::nullopt;
    return number;
}

// The form of a reference is checked as it is read; what it names is found later.
bool ReferenceForm(const json& value, const DataLocation& where)
{
    // Null is a valid reference and reaches the sink like the others.
    if (value.is_null()) return true;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // The mark alone is not enough: "#" and "/" name nothing, so at least one more character
        // is needed.
        return text.size() > 1 && (text[0] == '#' || text[0] == '/');
    }
    if (value.is_object() && value.size() == 1 && value.contains("prefab")) {
        // A bad path throws from here with its own message; the other wrong forms return false and
        // get the general one from ReadAt.
        AssetPath::CheckValue(value["prefab"], where);
        return true;
    }
    return false;
}

// Declared ahead because ReadList and ReadAt call each other, which is how lists of lists are
// read.
void ReadAt(const json& value, const FieldType& type, void* address, const DataLocation& where,
    std::vector<size_t>& indices, const FieldReader::ReferenceSink& onReference);

void ReadList(const json& value, const FieldType& type, void* address, const DataLocation& where,
    std::vector<size_t>& indices, const FieldReader::ReferenceSink& onReference)
{
    if (!value.is_array()) Mismatch(value, type, where);
    // The list takes exactly the length written in the file, and gets it before any element's
    // address is asked for.
    type.listResize(address, value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        // indices holds the way to the current element: for value[2][1] it is {2, 1}. The pop
        // below restores it for the next sibling. If an element throws, the pop is skipped, which
        // does no harm because the vector belongs to the one Read call.
        indices.push_back(i);
        // Extends the field name for messages: "Doors" becomes "Doors[2]", and a nested list adds
        // a further index.
        DataLocation element = where.WithField(where.field + "[" + std::to_string(i) + "]");
        ReadAt(value[i], *type.element, type.listAt(address, i), element, indices, onReference);
        indices.pop_back();
    }
}

// Reads into a local array first, so a wrong list leaves the target as it was. Only the branch for
// N is compiled, so T needs to be buildable from just that many floats.
template <class T, size_t N>
void ReadFloats(const json& value, const FieldType& type, void* address, const DataLocation& where)
{
    float parts[N] = {};
    if (!Numbers(value, parts, N)) Mismatch(value, type, where);
    T* target = static_cast<T*>(address);
    if constexpr (N == 2) *target = T {parts[0], parts[1]};
    if constexpr (N == 3) *target = T {parts[0], parts[1], parts[2]};
    if constexpr (N == 4) *target = T {parts[0], parts[1], parts[2], parts[3]};
}

void ReadAt(const json& value, const FieldType& type, void* address, const DataLocation& where,
    std::vector<size_t>& indices, const FieldReader::ReferenceSink& onReference)
{
    switch (type.kind) {
    case FieldKind::Bool:
        if (!value.is_boolean()) Mismatch(value, type, where);
        *static_cast<bool*>(address) = value.get<bool>();
        return;
    case FieldKind::Int: {
        std::optional<int> number = WholeNumber(value);
        if (!number) Mismatch(value, type, where);
        *static_cast<int*>(address) = *number;
        return;
    }
    case FieldKind::Float:
        if (!value.is_number()) Mismatch(value, type, where);
        *static_cast<float*>(address) = value.get<float>();
        return;
    case FieldKind::String:
        if (!value.is_string()) Mismatch(value, type, where);
        *static_cast<std::string*>(address) = value.get<std::string>();
        return;
    case FieldKind::Vector2:
        return ReadFloats<Vector2, 2>(value, type, address, where);
    case FieldKind::Vector3:
        return ReadFloats<Vector3, 3>(value, type, address, where);
    case FieldKind::Vector4:
        return ReadFloats<Vector4, 4>(value, type, address, where);
    case FieldKind::Quaternion: {
        // The file holds three Euler angles, not the four parts of a quaternion. They are read as
        // a Vector3 but with the field's own type passed along, so an error still speaks of a
        // rotation.
        Vector3 euler;
        ReadFloats<Vector3, 3>(value, type, &euler, where);
        *static_cast<Quaternion*>(address) = Quaternion::Euler(euler);
        return;
    }
    case FieldKind::Color: {
        std::optional<Color> color = ColorValue(value);
        if (!color) Mismatch(value, type, where);
        *static_cast<Color*>(address) = *color;
        return;
    }
    case FieldKind::Enum: {
        std::optional<int> number = EnumValue(value, type);
        if (!number) Mismatch(value, type, where);
        type.setEnum(address, *number);
        return;
    }
    case FieldKind::ObjectRef:
        if (!ReferenceForm(value, where)) Mismatch(value, type, where);
        // address stays untouched. The sink must copy whatever it keeps: indices changes with the
        // next element, and where may be a temporary made by ReadList.
        onReference(value, indices, where);
        return;
    case FieldKind::List:
        return ReadList(value, type, address, where, indices, onReference);
    }
}

}  // namespace

void FieldReader::Read(const json& value, const FieldType& type, void* address, const DataLocation& where,
    const ReferenceSink& onReference)
{
    std::vector<size_t> indices;
    ReadAt(value, type, address, where, indices, onReference);
}

std::string FieldReader::Expected(const FieldType& type)
{
    switch (type.kind) {
    case FieldKind::Bool:
        return "true or false";
    case FieldKind::Int:
        return "an int";
    case FieldKind::Float:
        return "a number";
    case FieldKind::String:
        return "a string";
    case FieldKind::Vector2:
        return "a Vector2 (a list of 2 numbers)";
    case FieldKind::Vector3:
        return "a Vector3 (a list of 3 numbers)";
    case FieldKind::Vector4:
        return "a Vector4 (a list of 4 numbers)";
    case FieldKind::Quaternion:
        return "a rotation (Euler angles in degrees, a list of 3 numbers)";
    case FieldKind::Color:
        return "a Color ([r, g, b], [r, g, b, a] or \"#RRGGBB[AA]\")";
    case FieldKind::Enum: {
        if (type.enumNames.empty()) return "an enum value (an int)";
        std::string names;
        for (const std::string& name : type.enumNames) names += (names.empty() ? "" : ", ") + name;
        // The empty case has returned above, so size() - 1 cannot wrap. Idle and Run give "one of
        // Idle, Run (or 0 to 1)".
        return "one of " + names + " (or 0 to " + std::to_string(type.enumNames.size() - 1) + ")";
    }
    case FieldKind::ObjectRef:
        return "a " + type.typeName + " (null, \"#id\", \"/path\" or {\"prefab\": file})";
    case FieldKind::List:
        return "a " + type.typeName;
    }
    // A kind without a case above is described by its type name.
    return type.typeName;
}

std::string FieldReader::Describe(const json& value)
{
    // Longer strings are cut to this many bytes and end in "...", which keeps a message short when
    // a long text is in the wrong place.
    constexpr size_t shown = 40;
    switch (value.type()) {
    case json::value_t::string: {
        const auto& text = value.get_ref<const std::string&>();
        std::string quoted = json(text.size() > shown ? text.substr(0, shown) + "..." : text).dump();
        return "a string (" + quoted + ")";
    }
    case json::value_t::array:
        return "a list of " + std::to_string(value.size());
    case json::value_t::object:
        return "an object";
    default:
        return value.dump();  // null, true, false and numbers read as themselves
    }
}
