// The named values a character's controller writes into its animator ("OpponentController",
// "Response", "Villager"), which pick the clip that plays.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class AnimParameterKind { Int, Float, Bool, Trigger };

struct AnimParameter {
    std::string name;
    AnimParameterKind kind = AnimParameterKind::Int;
    float value = 0.0f;  // ints and bools too: exact for every value a controller writes
};

class AnimParameters {
public:
    // Writing a name that does not exist yet adds it with the writer's kind; writing an
    // existing one keeps its kind (an int parameter stays whole).
    void Set(std::string_view name, AnimParameterKind kind, float value);
    float Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) >= 0; }

    // Index of a parameter, or -1. Declared parameters keep the index their table gives them.
    int Find(std::string_view name) const;
    const AnimParameter& At(int index) const { return list[static_cast<size_t>(index)]; }
    void SetAt(int index, float value) { list[static_cast<size_t>(index)].value = value; }

    // Puts the declared parameters first, in their order, keeping values already written.
    void Declare(const std::vector<AnimParameter>& declared);

private:
    std::vector<AnimParameter> list;
};
