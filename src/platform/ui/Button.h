// A button on a menu or HUD panel. A click calls the method the scene binds to it (nearly every
// button of the game calls one "...Func" with its own string or number), then any code listeners.
#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"

enum class ButtonArgument { None, String, Int };

class Button final : public Selectable {
public:
    // The bound call: `method` on the first component of `target` that has it.
    Ref<GameObject> target;
    std::string method;
    ButtonArgument argumentKind = ButtonArgument::None;
    std::string stringArgument;
    int intArgument = 0;

    ListenerList<> onClickExtra;

    // The player's click: runs the bound call and the listeners, if the button takes input now.
    void Click();

private:
    std::string warnedFor;  // the bound method already warned about, if any
};
