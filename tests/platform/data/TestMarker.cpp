/*
 * Registers TestMarker by name, with its value field, during static initialization.
 */
#include "TestMarker.h"

#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<TestMarker> registration(
    "TestMarker", [](TypeBuilder<TestMarker>& t) { t.Field("value", &TestMarker::value); });
}
