// A house banner: a strip drawn at its requested size and place that shows itself once loaded.
#pragma once
#include <memory>

#include "platform/adservices/AdFormats.h"
#include "platform/adservices/BannerView.h"
#include "platform/adservices/HouseAdBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class HouseBannerView final : public BannerView, public std::enable_shared_from_this<HouseBannerView> {
public:
    HouseBannerView(std::shared_ptr<HouseAdBackend> backend, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

    AdSize size() const { return bannerSize; }
    AdPosition position() const { return bannerPosition; }
    bool IsLoaded() const { return loaded; }
    // Loaded, not hidden and not destroyed: its face is on screen.
    bool IsVisible() const;
    GameObject* face() const { return faceObject.get(); }

private:
    void Finish(unsigned load, const std::string& failure);
    void Refresh();

    std::shared_ptr<HouseAdBackend> backend;
    AdSize bannerSize;
    AdPosition bannerPosition;
    unsigned loads = 0;  // a newer load makes an older one's answer moot
    bool loaded = false;
    bool hidden = false;
    bool destroyed = false;
    Ref<GameObject> faceObject;
};
