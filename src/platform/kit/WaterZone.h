// A body of water the player can wade into and swim in: a trigger box whose top is the surface.
// The zone keeps track of who is in it; a swim starts once the water is deep enough around the
// player, and the start of a swim washes the player off a boat he was riding.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Collider;

class WaterZone final : public Component {
public:
    float swimDepth = 1.3f;     // metres of water over the feet at which a swim starts
    float wadeOutDepth = 0.9f;  // a swim ends once the water is this shallow again
    float swimStartTime = -1.0f;
    std::string swimSound = "SwimStart";
    std::string splashSound = "WaterSplash";

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // The zone the player's object stands in, or null.
    static WaterZone* Holding(const GameObject* player);
    bool IsSwimming(const GameObject* player) const;
    // The world height of the water's surface.
    float surfaceHeight() const;

private:
    struct Wader {
        Ref<Collider> collider;
        bool swimming = false;
    };
    void StartSwim(Wader& wader);
    float FeetHeight(const Collider& collider) const;
    void PlayAtSoundVolume(const std::string& clip, const GameObject* where) const;

    std::vector<Wader> waders;
    static inline std::vector<WaterZone*> zones;
};
