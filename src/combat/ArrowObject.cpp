#include "combat/ArrowObject.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<ArrowObject> registration("ArrowObject", [](TypeBuilder<ArrowObject>& t) {
    t.Field("hit", &ArrowObject::hit);
    t.Field("falling", &ArrowObject::falling);
});
}  // namespace
