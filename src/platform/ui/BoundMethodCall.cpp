/*
 * Looks the method name up at call time on the target's components, in their order, and calls the
 * first match with the control's argument. If nothing can be called, it logs a warning that names
 * the control's type and path.
 */
#include "platform/ui/BoundMethodCall.h"

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

void BoundMethodCall::Invoke(const Component& control, GameObject* target, const std::string& method,
    const MessageArg& arg, std::string& warnedFor)
{
    if (target) {
        for (const auto& component : target->Components()) {
            if (const MethodInfo* found = component->Type().FindMethod(method)) {
                CallWithArg(*component, *found, arg);
                return;
            }
        }
    }
    // The caller owns warnedFor and it holds only the last name, so failing on A, then B, then A
    // again warns three times.
    if (warnedFor == method) return;
    warnedFor = method;
    const std::string where = control.Type().name + " '" + PathOf(*control.gameObject()) + "'";
    if (!target)
        Debug::LogWarning(where + ": no target object for method '" + method + "'");
    else
        Debug::LogWarning(
            where + ": no component of '" + PathOf(*target) + "' has a method '" + method + "'");
}

std::string BoundMethodCall::PathOf(const GameObject& object)
{
    std::string path = object.name;
    for (const Transform* t = object.transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}
