/*
 * Registers TestProbe by name during static initialization and ties each settable field to a data
 * name; what Awake records is left unregistered.
 */
#include "TestProbe.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeInfo.h"

namespace {
const TypeRegistration<TestProbe> registration("TestProbe", [](TypeBuilder<TestProbe>& t) {
    t.Field("flag", &TestProbe::flag);
    t.Field("count", &TestProbe::count);
    t.Field("speed", &TestProbe::speed);
    t.Field("label", &TestProbe::label);
    t.Field("size", &TestProbe::size);
    t.Field("offset", &TestProbe::offset);
    t.Field("weights", &TestProbe::weights);
    t.Field("turn", &TestProbe::turn);
    t.Field("tint", &TestProbe::tint);
    // The names follow the order of ProbeMood's enumerators, so a change to the enum has to be
    // made here too.
    t.Field("mood", &TestProbe::mood, {"Calm", "Alert", "Angry"});
    t.Field("target", &TestProbe::target);
    t.Field("marker", &TestProbe::marker);
    t.Field("levels", &TestProbe::levels);
    t.Field("targets", &TestProbe::targets);
});
}
