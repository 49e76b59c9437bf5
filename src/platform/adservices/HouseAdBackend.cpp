#include "platform/adservices/HouseAdBackend.h"

#include <algorithm>

#include "platform/adservices/HouseAdCard.h"
#include "platform/adservices/HouseAdScreen.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace {

// Kept for the whole process: a backend may go after the other statics at exit.
std::vector<HouseAdBackend*>& Backends()
{
    static auto* backends = new std::vector<HouseAdBackend*>();
    return *backends;
}

void InstallFrameHook()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().hooks.beforeFrame.push_back([] { HouseAdBackend::AdvanceAll(Time::unscaledDeltaTime); });
}

const char* const Lines[] = {
    "Hartwood \u2014 twenty missions await",
    "Hartwood \u2014 master the bow and the sword",
    "Hartwood \u2014 new heroes wait in the menu",
    "Hartwood \u2014 the forest needs you",
};

}  // namespace

HouseAdBackend::HouseAdBackend(AdServicesSettings settings) : config(std::move(settings))
{
    InstallFrameHook();
    Backends().push_back(this);
}

HouseAdBackend::~HouseAdBackend() { std::erase(Backends(), this); }

void HouseAdBackend::After(float seconds, std::function<void()> action)
{
    pending.push_back({clock + seconds, nextOrder++, std::move(action)});
}

std::string HouseAdBackend::LoadOutcome()
{
    if (!config.loadError.empty()) return config.loadError;
    if (config.fillRate >= 1.0f) return "";
    if (config.fillRate > 0.0f) {
        // Whole 32-bit draws mapped by hand: the same seed fills the same loads everywhere.
        double draw = static_cast<double>(fill()) / 4294967296.0;
        if (draw < config.fillRate) return "";
    }
    return "No fill";
}

bool HouseAdBackend::ShowCard(const HouseAdCardLook& look, std::function<void(bool watched)> onEnd)
{
    if (CardShowing()) return false;
    currentCard = HouseAdScreen::MakeCard(look, NextLine(), std::move(onEnd));
    return true;
}

bool HouseAdBackend::CardShowing() const { return currentCard && !currentCard->ended(); }

void HouseAdBackend::TrackFace(std::weak_ptr<const void> owner, GameObject* face)
{
    faces.emplace_back(std::move(owner), Ref<GameObject>(face));
}

std::string HouseAdBackend::NextLine()
{
    std::string line = Lines[nextLine % std::size(Lines)];
    ++nextLine;
    return line;
}

void HouseAdBackend::AdvanceAll(float realSeconds)
{
    // A step may make or drop backends (an ad let go inside an action); walk a copy.
    std::vector<HouseAdBackend*> current = Backends();
    for (HouseAdBackend* backend : current)
        if (std::find(Backends().begin(), Backends().end(), backend) != Backends().end())
            backend->Advance(realSeconds);
}

void HouseAdBackend::Advance(float realSeconds)
{
    clock += realSeconds;
    RunDueActions();
    SweepFaces();
}

void HouseAdBackend::RunDueActions()
{
    // Actions due now run in the order they were asked for; ones they add wait for the next frame.
    std::vector<Pending> due;
    auto notDue = std::stable_partition(
        pending.begin(), pending.end(), [this](const Pending& p) { return p.due > clock + 1e-6f; });
    std::move(notDue, pending.end(), std::back_inserter(due));
    pending.erase(notDue, pending.end());
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (Pending& action : due) action.action();
}

void HouseAdBackend::SweepFaces()
{
    std::erase_if(faces, [](const auto& face) {
        if (!face.first.expired() && face.second) return false;
        if (GameObject* object = face.second.get()) Object::Destroy(object);
        return true;
    });
}
