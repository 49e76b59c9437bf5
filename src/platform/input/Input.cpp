#include "platform/input/Input.h"

#include "platform/core/World.h"
#include "platform/input/KeyCapture.h"
#include "platform/input/TouchControls.h"

Touch Input::GetTouch(int index)
{
    const auto& all = state.touches();
    if (index < 0 || index >= static_cast<int>(all.size())) return {};
    return all[static_cast<size_t>(index)];
}

void Input::BeginFrame()
{
    state.BeginFrame();
    // A key prompt takes its press before anything reads it, bound controls included.
    KeyCapture::Step();
    // Touch controls read the devices through their bindings, so they come second.
    TouchControls::BeginFrame();
}

void Input::InstallFrameHook()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().hooks.beforeFrame.push_back([] { Input::BeginFrame(); });
}
