// The player: health, hurt and death, the HUD read-outs of health, the pain flash and the fade
// to black, the camera's jolt on a hit, the block of a raised sword, slow motion, the hit marker
// and the use action. Death does not reload anything: it hands the failure to the mission.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class AudioSource;
class CameraControl;
class FPSRigidBodyWalker;
class HealthReadout;
class HitMarker;
class InputControl;
class LevelLoadFade;
class NPCRegistry;
class PainFade;
class PickupReticle;
class PlayMode;
class PlayerWeapons;
class SlowMotion;
class Transform;
class WeaponBehavior;

class FPSPlayer final : public Component {
public:
    float hitPoints = 100.0f;         // the player dies when it falls below 1
    float maximumHitPoints = 200.0f;  // healing stops here
    bool showHpUnderZero = true;      // false: a hit on the dead clamps health to 0
    bool invulnerable = false;        // hits do everything but lower health
    float timeLastDamaged = 0.0f;
    bool regenerateHealth = false;  // the kit's slow healing, off in the missions
    float healthRegenRate = 2.0f;   // hit points a second
    float healthRegenDelay = 6.0f;  // seconds after the last hit before it starts

    Ref<Slider> PlayerHealthSlider;     // the game's health bar
    Ref<GameObject> HittedPointObject;  // where enemy archers aim (moved by them)
    Ref<PlayMode> PlayModeInstance;     // found at start by the tag "ScriptManager"

    // The kit's HUD: two health numbers (the text and its shadow), the label recoloured by health.
    Ref<HealthReadout> HealthText, HealthText2;
    Ref<Text> healthUiText;
    Ref<GameObject> healthTextObj, healthTextShadowObj;  // where the read-outs are taken from
    std::vector<Ref<GameObject>> waveUiObjs;             // shown only when "Game Type" is 2

    Ref<GameObject> painFadeObj;
    Color PainColor = Color::white();  // replaced at start by the overlay's own colour
    Color painFadeColor = Color(0, 0, 0, 0);
    float painScreenKickAmt = 0.016f;            // divides the strength of a hit's camera jolt
    float gotHitTimer = -1.0f;                   // no pain sound before this game time
    std::string painLittle, painBig, painDrown;  // clip names; an empty one plays nothing
    std::string die, dieDrown;
    Ref<AudioSource> otherfx;

    bool blockState = false;  // a blow was blocked and the block still holds
    float blockAngle = 0.0f;  // cosine between the facing and the last attacker
    Ref<GameObject> blockParticles;
    float blockParticlesPos = 0.0f;
    bool zoomed = false;            // the weapon is raised (a blade: the block stance)
    bool bulletTimeActive = false;  // the player's slow-motion switch
    bool restarting = false;

    Ref<GameObject> levelLoadFadeObj;
    Ref<LevelLoadFade> levelLoadFadeRef;
    Ref<GameObject> mainCamObj;  // the camera; the object with the CameraControl below when unset
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<CameraControl> CameraControlComponent;
    Ref<InputControl> input;
    Ref<HitMarker> hitMarker;
    Ref<NPCRegistry> NPCRegistryComponent;

    // The use action: a tap of "Use" on something tagged "Usable" within reach.
    float reachDistance = 2.1f;
    float reachHeightAllowance = 0.0f;      // added to the reach for a tall player
    float useTapTime = 0.4f;                // a press longer than this is not a tap
    int useMask = ~((1 << 2) | (1 << 11));  // not the layers that ignore rays and the player's body
    bool carrying = false;                  // an object is held in the hands: no use until let go
    Ref<PickupReticle> pickupReticleComponent;
    std::string pickupReticle = "pickup";  // the reticle's sprite when the thing in sight has none

    void Awake() override;
    void Start() override;
    void Update() override;

    void ApplyDamage(float damage, Transform* attacker, bool isMeleeAttack);
    void Die();
    void LevelFailedFunc();
    void HealPlayer(float healAmt, bool isHungryThirsty);
    void RestartMap();
    // Mission hooks of the use action, run as delayed calls.
    void LevelCompleteFunc();
    void TaskCompletedPanelFunc();

    // The weapon in hand, or null.
    WeaponBehavior* WeaponBehaviorComponent() const;
    Transform* mainCamTransform() const;
    Transform* myTransform() const { return transform(); }
    // Slow motion for seconds of real time (a kill, a back-stab).
    void ActivateBulletTime(float seconds);
    void UpdateHitMarker();

    // What the latest use struck, for the game's checks of that frame; null on other frames.
    GameObject* usedObject() const { return usedThisFrame.get(); }

private:
    void FindKitParts();
    void ShowHealth();
    bool TryBlock(float& damage, Transform* attacker, bool isMeleeAttack);
    void PlaceBlockSparks();
    void FlashPain();
    void PlayPainSound(float damage);
    void KickCamera(float damage);
    void PlayAtSoundVolume(const std::string& clip);
    void UpdateZoom();
    void Regenerate();
    void RunUseAction();
    GameObject* UseTarget() const;
    void UpdatePickupReticle();
    void CheckUsedObject(GameObject& used);
    void UseLevelCompletePickup(GameObject& pickup, int level);
    void PullLever(GameObject& lever);
    void CompleteAfterTaskPanel();
    bool AllEnemiesDead(int level) const;

    Ref<SlowMotion> slowMotion;
    bool zoomKnockedDown = false;  // a blow lowered the block; aiming waits for a fresh press
    Ref<GameObject> usePressedOn;
    float usePressTime = 0.0f;
    Ref<GameObject> usedThisFrame;
};
