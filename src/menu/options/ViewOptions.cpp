/*
 * Start notes what the scene set on the camera, then Apply runs every frame and writes a setting
 * only when its wanted value differs from the one last applied. Any of the three components may be
 * absent; its setting is then skipped.
 */
#include "menu/options/ViewOptions.h"

#include "platform/core/TypeInfo.h"
#include "platform/kit/CameraControl.h"
#include "platform/kit/SmoothMouseLook.h"
#include "platform/prefs/PlayerOptions.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"

namespace {
const TypeRegistration<ViewOptions> registration("ViewOptions", [](TypeBuilder<ViewOptions>&) {});
}  // namespace

void ViewOptions::Start()
{
    camera = GetComponent<Camera>();
    look = GetComponent<SmoothMouseLook>();
    eyes = GetComponent<CameraControl>();
    if (camera) sceneFieldOfView = camera->fieldOfView;
    if (look) sceneInvert = look->invertY;
    if (eyes) sceneBob = eyes->bobAmount;
    Apply();
}

void ViewOptions::Update() { Apply(); }

void ViewOptions::Apply()
{
    // The stored-key test lets the scene's value stand until the player chooses, and brings it
    // back if the key is removed.
    const float fieldOfView = PlayerPrefs::HasKey(PlayerOptions::FieldOfView)
        ? PlayerOptions::GetFloat(PlayerOptions::FieldOfView)
        : sceneFieldOfView;
    if (camera && fieldOfView != appliedFieldOfView) camera->fieldOfView = appliedFieldOfView = fieldOfView;
    const int invert = PlayerPrefs::HasKey(PlayerOptions::InvertLookY)
        ? PlayerOptions::GetInt(PlayerOptions::InvertLookY)
        : (sceneInvert ? 1 : 0);
    if (look && invert != appliedInvert) look->invertY = (appliedInvert = invert) > 0;
    const int bob = PlayerOptions::GetInt(PlayerOptions::ViewBob);
    // The option only switches the bob: any value above 0 gives the scene's own amount, otherwise
    // none.
    if (eyes && bob != appliedBob) eyes->bobAmount = (appliedBob = bob) > 0 ? sceneBob : 0.0f;
}
