// The one argument a by-name call may carry: a message from the kit ("ApplyDamage" with
// an amount), a button's bound argument, or an animation event's parameter.
#pragma once
#include <string>
#include <variant>

class GameObject;

using MessageArg = std::variant<std::monostate, int, float, std::string, GameObject*>;
