// The call a scene binds to a button or slider: a method by name ("AllButtonsFunc") on the
// first component of the target object that has it, with the control's argument.
#pragma once
#include <string>

#include "platform/core/MessageArg.h"

class Component;
class GameObject;

class BoundMethodCall {
public:
    // Runs the call for `control`. A missing target or a method no component of the target has is
    // a fault in the scene: it is warned about once per method name (warnedFor remembers it, so
    // a control pressed every frame does not flood the log) and nothing runs.
    static void Invoke(const Component& control, GameObject* target, const std::string& method,
        const MessageArg& arg, std::string& warnedFor);

    // "Canvas/PausePanel/Resume": how a warning names an object so it can be found in the scene.
    static std::string PathOf(const GameObject& object);
};
