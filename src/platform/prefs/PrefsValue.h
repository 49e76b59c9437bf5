// A preference value (int, float or string) and the in-memory map of them that answers reads.
#pragma once
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

using PrefValue = std::variant<int, float, std::string>;

// The kind names stored in the file's `kind` column, in the order of PrefValue's alternatives.
inline constexpr std::string_view prefKindNames[] = {"int", "float", "string"};

inline std::string_view PrefKindName(const PrefValue& value) { return prefKindNames[value.index()]; }

// Same kind and same value; floats compare by bits so that -0.0 and 0.0 are told apart.
inline bool SamePrefValue(const PrefValue& a, const PrefValue& b)
{
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

// Hashes std::string and std::string_view alike, so lookups by string_view allocate nothing.
struct PrefKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view> {}(key); }
};

using PrefMap = std::unordered_map<std::string, PrefValue, PrefKeyHash, std::equal_to<>>;
