// A small menu helper the scene binds to buttons: shows and hides the ad-not-loaded panel, and
// starts the gameplay scene.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Kept in a namespace of its own: the global name `testing` belongs to the test framework.
namespace ads {

class testing final : public Component {
public:
    Ref<GameObject> Adnotloaded;

    void Adnotloadedfunc();
    void UnActiveAdnotloadedfunc();
    void Mainmenuefunc();
};

}  // namespace ads
