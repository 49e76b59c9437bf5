/*
 * Keeps one banner face in step with the loaded, hidden and destroyed flags. LoadAd schedules
 * Finish through the backend, while Show, Hide and Destroy just set a flag; Refresh then applies
 * whatever the flags say, so a Hide made before the load ends still holds when the face is
 * created.
 */
#include "platform/adservices/HouseBannerView.h"

#include "platform/adservices/HouseAdScreen.h"
#include "platform/core/Object.h"

HouseBannerView::HouseBannerView(std::shared_ptr<HouseAdBackend> backend, AdSize size, AdPosition position)
    : backend(std::move(backend)), bannerSize(size), bannerPosition(position)
{
}

void HouseBannerView::LoadAd(const AdRequest&)
{
    if (destroyed) return;
    // After two quick calls the loads are numbered 1 and 2; the answer to 1 finds the counter at 2
    // and is dropped.
    unsigned load = ++loads;
    std::string failure = backend->LoadOutcome();
    std::weak_ptr<HouseBannerView> self = weak_from_this();
    backend->After(backend->settings().loadSeconds, [self, load, failure] {
        if (auto banner = self.lock()) banner->Finish(load, failure);
    });
}

void HouseBannerView::Finish(unsigned load, const std::string& failure)
{
    if (destroyed || load != loads) return;
    // A failed reload leaves the loaded flag and the face alone, so a banner already showing stays
    // up.
    if (!failure.empty()) {
        backend->Raise(OnAdFailedToLoad, failure);
        return;
    }
    loaded = true;
    Refresh();
    backend->Raise(OnAdLoaded);
}

void HouseBannerView::Show()
{
    hidden = false;
    Refresh();
}

void HouseBannerView::Hide()
{
    hidden = true;
    Refresh();
}

void HouseBannerView::Destroy()
{
    destroyed = true;
    Refresh();
}

bool HouseBannerView::IsVisible() const { return loaded && !hidden && !destroyed && faceObject; }

void HouseBannerView::Refresh()
{
    if (destroyed) {
        if (faceObject) Object::Destroy(faceObject.get());
        faceObject.Reset();
        return;
    }
    if (!loaded) return;
    // A later load reuses the existing face and its line; a new one is made only when there is
    // none.
    if (!faceObject) {
        faceObject = HouseAdScreen::MakeBanner(bannerSize, bannerPosition, backend->NextLine());
        backend->TrackFace(weak_from_this(), faceObject.get());
    }
    faceObject->SetActive(!hidden);
}
