// A component that scene data in the loader's tests points at: component references must
// find it on the named object.
#pragma once
#include "platform/core/Component.h"

class TestMarker final : public Component {
public:
    int value = 0;
};
