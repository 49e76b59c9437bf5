// The health refill offered on the mission controller's object: the pause menu starts it by
// raising StartTransaction and closes it again with "Continue".
#pragma once
#include "platform/core/Component.h"

class HealthRefill final : public Component {
public:
    bool StartTransaction = false;  // the refill is running
};
