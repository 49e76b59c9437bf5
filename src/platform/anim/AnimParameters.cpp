/*
 * Stores named parameters of every kind as floats in one list, searched by name. AsKind brings
 * each value into the form of its kind on the way in, so Get can return it as it stands.
 */
#include "platform/anim/AnimParameters.h"

#include <cmath>

namespace {

float AsKind(AnimParameterKind kind, float value)
{
    switch (kind) {
    case AnimParameterKind::Int:
        // Drops the fraction towards zero: 2.9 becomes 2 and -2.9 becomes -2.
        return std::trunc(value);
    case AnimParameterKind::Bool:
    case AnimParameterKind::Trigger:
        return value != 0.0f ? 1.0f : 0.0f;
    case AnimParameterKind::Float:
        break;
    }
    return value;
}

}  // namespace

int AnimParameters::Find(std::string_view name) const
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimParameters::Set(std::string_view name, AnimParameterKind kind, float value)
{
    int index = Find(name);
    if (index < 0) {
        list.push_back({std::string(name), kind, AsKind(kind, value)});
        return;
    }
    AnimParameter& parameter = list[static_cast<size_t>(index)];
    // The stored kind wins over the one passed in: setting an Int parameter to 2.7 as a Float
    // stores 2.
    parameter.value = AsKind(parameter.kind, value);
}

float AnimParameters::Get(std::string_view name) const
{
    int index = Find(name);
    return index < 0 ? 0.0f : list[static_cast<size_t>(index)].value;
}

// Declared parameters come first, with their declared kind, but keep a value set earlier: 0.4 held
// as a Float becomes 1 when declared as a Bool. Parameters that were set but not declared follow
// unchanged.
void AnimParameters::Declare(const std::vector<AnimParameter>& declared)
{
    std::vector<AnimParameter> merged;
    merged.reserve(declared.size() + list.size());
    for (const AnimParameter& parameter : declared) {
        AnimParameter entry = parameter;
        if (int existing = Find(parameter.name); existing >= 0)
            entry.value = AsKind(entry.kind, list[static_cast<size_t>(existing)].value);
        merged.push_back(std::move(entry));
    }
    for (const AnimParameter& parameter : list) {
        bool isDeclared = false;
        for (const AnimParameter& d : declared) isDeclared = isDeclared || d.name == parameter.name;
        if (!isDeclared) merged.push_back(parameter);
    }
    // Replaced last, since Find reads the old list during the merge.
    list = std::move(merged);
}
