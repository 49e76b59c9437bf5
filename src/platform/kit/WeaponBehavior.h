// One weapon of the player's inventory (the bow, the sword): whether the player owns it, its
// ammunition, how fast it fires, and the block stance of a blade raised against a blow. While
// it is the weapon in hand, the fire control swings or shoots it; a blade's stroke is a short
// ray from the eyes, and what it strikes is told to HitObject.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

class InputControl;
class Transform;

class WeaponBehavior : public Component {
public:
    bool haveWeapon = false;  // owned: the switch may select it
    int ammo = 0;
    int maxAmmo = 0;

    // Firing. A stroke or shot may start once fireRate seconds have passed since the last one.
    float fireRate = 0.5f;
    float shootStartTime = -1000.0f;  // game time the latest stroke or shot began
    bool shooting = false;            // the fire control is driving the weapon
    bool canZoom = true;              // the aim control raises it (to aim, or to block)
    std::string fireSound;

    // A missile weapon (the bow) is drawn: holding fire draws the string from 0 to 1 over
    // drawTime seconds of game time, and letting go looses the shot with the draw reached.
    // 0: it fires on the press, as a blade always does.
    float drawTime = 0.8f;
    float minDraw = 0.2f;       // a tap still looses a weak shot
    float draw = 0.0f;          // the string's draw now, 0..1
    float releasedDraw = 1.0f;  // the draw of the latest shot, read by the quiver

    // Blades. A stroke strikes meleeSwingDelay seconds after it starts (0: a missile weapon).
    float meleeSwingDelay = 0.0f;
    bool meleeActive = false;  // an off-hand blow is under way
    int damage = 20;           // a stroke's damage
    float offhandMeleeDamage = 20.0f;
    float damageAmt = 0.0f;      // the damage of the current stroke
    float range = 2.2f;          // reach of a stroke from the eyes
    float force = 2.0f;          // push given to a loose body that is struck
    int strikeMask = ~(1 << 2);  // everything but the layer that ignores rays

    // Block stance: with zoomIsBlock, raising the weapon blocks blows from in front.
    bool zoomIsBlock = false;
    float blockDefenseAmt = 0.5f;  // the share of a blocked blow that is kept off
    bool onlyBlockMelee = false;   // arrows pass a block
    float blockCoverage = 0.5f;    // cosine of the widest angle from the facing that is covered
    bool hitCancelsBlock = false;  // a blocked blow knocks the weapon down
    std::string blockSound;

    // The eyes that strokes start from and the player that holds the weapon; the inventory
    // fills them in when unset.
    Ref<GameObject> mainCamObj;
    Ref<GameObject> playerObj;
    Ref<InputControl> input;

    // Set by the inventory: the weapon is in hand and fully raised.
    bool raised = false;

    // Blows that reach a character are handed to the game, which knows about health.
    using CharacterHit = std::function<void(WeaponBehavior&, const RaycastHit&, Vector3 direction)>;
    static inline CharacterHit characterHit;
    static constexpr int CharacterLayer = 13;

    void Start() override;
    void Update() override;

    // Starts a stroke or shot if the weapon may fire now; false when it may not.
    bool Fire();
    bool drawn() const { return drawTime > 0.0f && meleeSwingDelay <= 0.0f; }
    // A spent arrow came back to the quiver: one more to loose, up to maxAmmo.
    void AddAmmo();
    // A stroke's ray struck something: push it, sound it, and tell the game of characters.
    void HitObject(const RaycastHit& hit, Vector3 directionArg, bool isSecondCast);

    Transform* mainCamTransform() const;
    Transform* myTransform() const;

private:
    bool ReadyToFire() const;
    void UpdateDraw();
    void CancelDraw();
    void Strike();
    void PlayAtSoundVolume(const std::string& clip);

    bool drawing = false;
    bool drawCancelled = false;  // the string was let down: a new draw waits for fire's release
};
