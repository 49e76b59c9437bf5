// The keys and mouse buttons the game can read, and their names in the bindings file
// ("W", "Space", "Mouse0"), so players can rebind controls by name.
#pragma once
#include <optional>
#include <string_view>

// One list feeds both the enum and its names, so the two can never drift apart.
// clang-format off
#define HARTWOOD_KEY_CODES(X) \
    X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M) \
    X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) \
    X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) \
    X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow) \
    X(Space) X(Escape) X(Return) X(Tab) X(LeftShift) X(RightShift) X(LeftControl) X(LeftAlt) X(Backspace) \
    X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12) \
    X(Mouse0) X(Mouse1) X(Mouse2)
// clang-format on

enum class KeyCode {
#define HARTWOOD_KEY_ENUM(name) name,
    HARTWOOD_KEY_CODES(HARTWOOD_KEY_ENUM)
#undef HARTWOOD_KEY_ENUM
};

#define HARTWOOD_KEY_COUNT(name) +1
inline constexpr int KeyCodeCount = 0 HARTWOOD_KEY_CODES(HARTWOOD_KEY_COUNT);
#undef HARTWOOD_KEY_COUNT

// The name a key has in data; "" for a value outside the enum.
std::string_view KeyCodeName(KeyCode key);
// The key of that exact name (case matters, as in the bindings file).
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
