/*
 * Turns damage, healing and input into the player's state, and passes the mission's outcome on to
 * PlayMode. Start finds the kit's components and the mission controller, and the code tolerates
 * links that stay empty by skipping the step that needs them. A hit goes through ApplyDamage,
 * which tries a block, lowers hitPoints, plays the hurt effects and, below 1, sends "Die", which
 * leads after a delay to the mission's failure. Update polls input first, then settles zoom and
 * block, slow motion, regeneration, the use action and the reticle in that order. The zoomed and
 * blockState flags tie the two paths together: Update sets the stance, and ApplyDamage reads it
 * and can knock it down. A successful use is matched by object name and level number to decide
 * whether it completes the level.
 */
#include "player/FPSPlayer.h"

#include "menu/MainMenue.h"
#include "mission/MapPickup.h"
#include "mission/PlayMode.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/kit/CameraControl.h"
#include "platform/kit/HealthReadout.h"
#include "platform/kit/HitMarker.h"
#include "platform/kit/InputControl.h"
#include "platform/kit/LevelLoadFade.h"
#include "platform/kit/NPCRegistry.h"
#include "platform/kit/PainFade.h"
#include "platform/kit/PickupReticle.h"
#include "platform/kit/PlayerWeapons.h"
#include "platform/kit/SlowMotion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "player/FPSRigidBodyWalker.h"

namespace {

// Each string is the name a field is known by outside the class and is spelled as the member is,
// so renaming one means changing both.
void DescribeHealth(TypeBuilder<FPSPlayer>& t)
{
    t.Field("hitPoints", &FPSPlayer::hitPoints);
    t.Field("maximumHitPoints", &FPSPlayer::maximumHitPoints);
    t.Field("showHpUnderZero", &FPSPlayer::showHpUnderZero);
    t.Field("invulnerable", &FPSPlayer::invulnerable);
    t.Field("regenerateHealth", &FPSPlayer::regenerateHealth);
    t.Field("healthRegenRate", &FPSPlayer::healthRegenRate);
    t.Field("healthRegenDelay", &FPSPlayer::healthRegenDelay);
    t.Field("PlayerHealthSlider", &FPSPlayer::PlayerHealthSlider);
    t.Field("HittedPointObject", &FPSPlayer::HittedPointObject);
    t.Field("healthTextObj", &FPSPlayer::healthTextObj);
    t.Field("healthTextShadowObj", &FPSPlayer::healthTextShadowObj);
    t.Field("waveUiObjs", &FPSPlayer::waveUiObjs);
    t.Field("painFadeObj", &FPSPlayer::painFadeObj);
    t.Field("painScreenKickAmt", &FPSPlayer::painScreenKickAmt);
    t.Field("painLittle", &FPSPlayer::painLittle);
    t.Field("painBig", &FPSPlayer::painBig);
    t.Field("painDrown", &FPSPlayer::painDrown);
    t.Field("die", &FPSPlayer::die);
    t.Field("dieDrown", &FPSPlayer::dieDrown);
}

// Scene links and tuning values are listed here; running state such as zoomed, blockState and the
// use timers is left out.
void DescribeKitLinks(TypeBuilder<FPSPlayer>& t)
{
    t.Field("blockParticles", &FPSPlayer::blockParticles);
    t.Field("blockParticlesPos", &FPSPlayer::blockParticlesPos);
    t.Field("levelLoadFadeObj", &FPSPlayer::levelLoadFadeObj);
    t.Field("mainCamObj", &FPSPlayer::mainCamObj);
    t.Field("PlayerWeaponsComponent", &FPSPlayer::PlayerWeaponsComponent);
    t.Field("hitMarker", &FPSPlayer::hitMarker);
    t.Field("reachDistance", &FPSPlayer::reachDistance);
    t.Field("reachHeightAllowance", &FPSPlayer::reachHeightAllowance);
    t.Field("useTapTime", &FPSPlayer::useTapTime);
    t.Field("useMask", &FPSPlayer::useMask);
    t.Field("pickupReticleComponent", &FPSPlayer::pickupReticleComponent);
    t.Field("pickupReticle", &FPSPlayer::pickupReticle);
}

// The registration is a namespace-scope constant, so it is made when the program starts, not by a
// call. ApplyDamage sends "Die" by name, so that string must match the one registered here.
const TypeRegistration<FPSPlayer> registration("FPSPlayer", [](TypeBuilder<FPSPlayer>& t) {
    DescribeHealth(t);
    DescribeKitLinks(t);
    t.Method("Die", &FPSPlayer::Die);
    t.Method("LevelFailedFunc", &FPSPlayer::LevelFailedFunc);
    t.Method("RestartMap", &FPSPlayer::RestartMap);
    t.Method("UpdateHitMarker", &FPSPlayer::UpdateHitMarker);
    t.Method("LevelCompleteFunc", &FPSPlayer::LevelCompleteFunc);
    t.Method("TaskCompletedPanelFunc", &FPSPlayer::TaskCompletedPanelFunc);
});

// Health at or below these shows in warning colours.
constexpr float RedHealth = 25.0f;
constexpr float YellowHealth = 40.0f;
constexpr float PainFlashLength = 0.75f;
// FailureDelay is 0.1 seconds longer, so the mission hears of the failure just after the death
// fade has had its full time.
constexpr float DeathFadeTime = 1.2f;
constexpr float FailureDelay = 1.3f;
// A finished task shows its panel this long before the level completes.
constexpr float TaskPanelTime = 10.0f;
constexpr float UsedPickupLifetime = 0.4f;
// Both lever delays count from the pull: the panel opens at 6 seconds and the level completes at
// 15, which leaves the panel up for 9.
constexpr float LeverPanelDelay = 6.0f;
constexpr float LeverCompletionDelay = 15.0f;

// A kick is never so small it goes unnoticed: 1..49 either way is raised to 50.
int KickAngle()
{
    int value = Random::Range(-100, 101);
    if (value > 0 && value < 50) return 50;
    if (value < 0 && value > -50) return -50;
    return value;
}

}  // namespace

// Runs before Start and adds the slow-motion component if the object has none, so bullet time
// needs no set-up in the scene.
void FPSPlayer::Awake()
{
    slowMotion = GetComponent<SlowMotion>();
    if (!slowMotion) slowMotion = gameObject()->AddComponent<SlowMotion>();
}

// Without an object tagged "ScriptManager" PlayModeInstance stays null, and the mission hooks
// below then do nothing.
void FPSPlayer::Start()
{
    // The mission controller first, and the health bar, before the kit's own start-up.
    if (GameObject* manager = GameObject::FindWithTag("ScriptManager"))
        PlayModeInstance = manager->GetComponent<PlayMode>();
    if (PlayerHealthSlider) PlayerHealthSlider->SetValue(static_cast<float>(Mathf::RoundToInt(hitPoints)));
    FindKitParts();
    NPCRegistryComponent = NPCRegistry::Find();
    // Only the wave game shows the wave read-outs; no mission of this game is one.
    const bool waves = PlayerPrefs::GetInt("Game Type") == 2;
    for (const Ref<GameObject>& readout : waveUiObjs)
        if (readout) readout->SetActive(waves);
}

// Links that are already set are kept; only empty ones are searched for. The order matters: the
// read-out comes before the label taken from it, the camera control before the camera object that
// falls back on it, and ShowHealth last because it writes to what was found.
void FPSPlayer::FindKitParts()
{
    if (!otherfx) otherfx = GetComponent<AudioSource>();
    if (!otherfx) {
        otherfx = gameObject()->AddComponent<AudioSource>();
        otherfx->playOnAwake = false;
    }
    if (healthTextObj && !HealthText) HealthText = healthTextObj->GetComponent<HealthReadout>();
    if (healthTextShadowObj && !HealthText2) HealthText2 = healthTextShadowObj->GetComponent<HealthReadout>();
    if (HealthText && !healthUiText) healthUiText = HealthText->label;
    // The overlay's own colour is remembered here because each flash starts from it.
    if (painFadeObj)
        if (auto* overlay = painFadeObj->GetComponent<Image>()) PainColor = overlay->color;
    if (levelLoadFadeObj && !levelLoadFadeRef)
        levelLoadFadeRef = levelLoadFadeObj->GetComponent<LevelLoadFade>();
    if (!FPSWalkerComponent) FPSWalkerComponent = GetComponent<FPSRigidBodyWalker>();
    if (!input) input = GetComponent<InputControl>();
    if (!CameraControlComponent) CameraControlComponent = GetComponentInChildren<CameraControl>();
    if (!mainCamObj && CameraControlComponent) mainCamObj = CameraControlComponent->gameObject();
    if (!PlayerWeaponsComponent) PlayerWeaponsComponent = GetComponentInChildren<PlayerWeapons>();
    ShowHealth();
}

// Looked up afresh on each call, so a change of weapon is picked up at once. Callers must test for
// null.
WeaponBehavior* FPSPlayer::WeaponBehaviorComponent() const
{
    return PlayerWeaponsComponent ? PlayerWeaponsComponent->CurrentWeaponBehaviorComponent.get() : nullptr;
}

// Falls back on the player's own transform, so callers can aim rays and place effects even when no
// camera was found.
Transform* FPSPlayer::mainCamTransform() const { return mainCamObj ? mainCamObj->transform() : transform(); }

// The numbers are rounded but the colour is chosen from the exact health. At 40.4 the read-out
// says 40 and keeps its normal colour, and at 25.3 it says 25 in yellow, not red.
void FPSPlayer::ShowHealth()
{
    const float shown = static_cast<float>(Mathf::RoundToInt(hitPoints));
    if (HealthText) HealthText->SetValue(shown);
    if (HealthText2) HealthText2->SetValue(shown);
    if (PlayerHealthSlider) PlayerHealthSlider->SetValue(shown);
    if (!healthUiText) return;
    if (hitPoints <= RedHealth)
        healthUiText->color = Color::red();
    else if (hitPoints <= YellowHealth)
        healthUiText->color = Color::yellow();
    else if (HealthText)
        healthUiText->color = HealthText->textColor;
}

// The block is tried first because it reduces damage and sets blockState, which the flash, the
// sound and the camera kick all read afterwards.
void FPSPlayer::ApplyDamage(float damage, Transform* attacker, bool isMeleeAttack)
{
    // A player already below 1 takes no further hits, which also keeps "Die" from being sent again
    // by later blows.
    if (hitPoints < 1.0f) {
        if (!showHpUnderZero) hitPoints = 0.0f;
        return;
    }
    WeaponBehavior* weapon = WeaponBehaviorComponent();
    // Falls and drowning pass no attacker, so they cannot be blocked.
    if (attacker && weapon && weapon->zoomIsBlock) TryBlock(damage, attacker, isMeleeAttack);
    // Set even when invulnerable, so such a hit still restarts the wait before regeneration.
    timeLastDamaged = Time::time;
    if (!invulnerable) hitPoints -= damage;
    ShowHealth();
    if (!blockState) FlashPain();
    PlayPainSound(damage);
    KickCamera(damage);
    // The block state is dropped only now, after the effects have used it. A weapon whose block
    // survives hits stays raised and can block the next blow. Otherwise the stance falls, and
    // zoomKnockedDown is needed as well, since UpdateZoom would raise it again on the next frame
    // while the button is held.
    if (weapon && weapon->zoomIsBlock) {
        if (!weapon->hitCancelsBlock) {
            blockState = false;
        } else {
            zoomed = false;
            zoomKnockedDown = true;
        }
    }
    if (hitPoints < 1.0f) gameObject()->SendMessage("Die");
}

// The caller must have checked that both the weapon and the attacker exist. On success damage is
// reduced in place; on any early return it is left as it was.
bool FPSPlayer::TryBlock(float& damage, Transform* attacker, bool isMeleeAttack)
{
    WeaponBehavior& weapon = *WeaponBehaviorComponent();
    if (weapon.blockDefenseAmt <= 0.0f || !zoomed) return false;
    if (weapon.onlyBlockMelee && !isMeleeAttack) return false;
    // A blade in mid-stroke is not held up to block.
    if (weapon.shootStartTime + weapon.fireRate >= Time::time) return false;
    Vector3 toAttacker = (attacker->position() - transform()->position()).normalized();
    // Both vectors have length 1, so this is the cosine of the angle to the attacker: 1 straight
    // ahead, 0 to the side, -1 behind. A blockCoverage of 0.5 therefore blocks within 60 degrees
    // of the facing, and a higher value narrows the arc.
    blockAngle = Vector3::Dot(toAttacker, transform()->forward());
    if (blockAngle <= weapon.blockCoverage) return false;
    PlayAtSoundVolume(weapon.blockSound);
    PlaceBlockSparks();
    blockState = true;
    // With a blockDefenseAmt of 0.75, a blow of 40 goes on as 10.
    damage *= 1.0f - weapon.blockDefenseAmt;
    return true;
}

void FPSPlayer::PlaceBlockSparks()
{
    if (!blockParticles) return;
    Transform* eyes = mainCamTransform();
    const bool thirdPerson = CameraControlComponent && CameraControlComponent->thirdPersonActive;
    Vector3 place;
    if (!thirdPerson) {
        float zoom = CameraControlComponent ? CameraControlComponent->zoomDistance : 0.0f;
        float distance = CameraControlComponent ? CameraControlComponent->currentDistance : 0.0f;
        // In first person the sparks sit on the line of sight, pushed out by the camera's zoom and
        // current distance as well as their own offset.
        place = eyes->position() + eyes->forward() * (blockParticlesPos + zoom + distance);
    } else {
        // In third person the camera stands apart from the player, so the sparks start from the
        // body, half a unit up, and only their direction comes from the camera.
        place = transform()->position() + eyes->forward() * blockParticlesPos + transform()->up() * 0.5f;
    }
    blockParticles->transform()->SetPosition(place);
    // Switching the sparks off and on restarts their burst.
    blockParticles->SetActive(false);
    blockParticles->SetActive(true);
}

void FPSPlayer::FlashPain()
{
    // Starting again from PainColor keeps the random extra alpha from adding up over repeated
    // hits.
    painFadeColor = PainColor;
    painFadeColor.a += Random::Range(0.0f, 0.1f);
    if (!painFadeObj) return;
    // The overlay is switched on before its fade is started.
    painFadeObj->SetActive(true);
    if (auto* fade = painFadeObj->GetComponent<PainFade>()) fade->FadeIn(painFadeColor, PainFlashLength);
}

// Both kinds of pain sound share gotHitTimer, so hits in quick succession do not stack their
// cries. While the breath is held only painDrown can play, and if it is empty the hit is silent.
void FPSPlayer::PlayPainSound(float damage)
{
    bool played = false;
    if (FPSWalkerComponent && FPSWalkerComponent->holdingBreath) {
        if (Time::time > gotHitTimer && !painDrown.empty()) {
            PlayAtSoundVolume(painDrown);
            played = true;
        }
    } else if (!blockState && Time::time > gotHitTimer && !painBig.empty() && !painLittle.empty()) {
        // Health has already been lowered here. A hit of 20 on 55 leaves 35, which is under 40, so
        // it gets the big cry although the hit itself is small.
        PlayAtSoundVolume(damage > 30.0f || hitPoints < 40.0f ? painBig : painLittle);
        played = true;
    }
    // The wait of 0.5 to 0.75 seconds starts only when a sound was chosen, so a silent hit does
    // not hold back the next one.
    if (played) gotHitTimer = Time::time + Random::Range(0.5f, 0.75f);
}

// Picks a random tilt and turns the camera a fraction of the way towards it. In third person the
// camera is left alone.
void FPSPlayer::KickCamera(float damage)
{
    if (CameraControlComponent && CameraControlComponent->thirdPersonActive) return;
    const float x = static_cast<float>(KickAngle());
    const float y = static_cast<float>(KickAngle());
    Transform* camera = mainCamTransform();
    Quaternion target = Quaternion::Euler(camera->localEulerAngles() - Vector3(x, y, 0.0f));
    WeaponBehavior* weapon = WeaponBehaviorComponent();
    // This is the fraction of the turn, not an angle. With painScreenKickAmt at 0.016 the divisor
    // is 0.16, so a hit of 10 gives 62.5 and ends at the 0.15 cap below; a larger
    // painScreenKickAmt weakens the kick.
    float strength = damage / (painScreenKickAmt * 10.0f);
    // Aiming steadies the view, but a raised blade is a block stance and gets no such reduction.
    if (zoomed && !(weapon && weapon->zoomIsBlock)) strength /= 3.0f;
    // A blocked blow replaces the computed strength with a small fixed one, whatever the damage.
    if (blockState) strength = 0.025f;
    strength = Mathf::Clamp(strength, 0.0f, 0.15f);
    camera->SetLocalRotation(Quaternion::Slerp(camera->localRotation(), target, strength));
}

// The volume is read from the preferences for each clip, so a changed setting is heard from the
// next sound on. Callers may pass an empty name, which plays nothing.
void FPSPlayer::PlayAtSoundVolume(const std::string& clip)
{
    if (clip.empty() || !otherfx) return;
    otherfx->volume = PlayerPrefs::GetFloat("Sound", 1.0f);
    otherfx->PlayOneShot(clip);
}

void FPSPlayer::Die()
{
    // Zero is written straight to the read-outs because hitPoints itself may be negative, and
    // ApplyDamage has just shown that value.
    if (HealthText) HealthText->SetValue(0.0f);
    if (HealthText2) HealthText2->SetValue(0.0f);
    if (PlayerHealthSlider) PlayerHealthSlider->SetValue(0.0f);
    // Update hands this switch to the slow motion each frame, so stopping it without clearing the
    // switch would let it start again.
    bulletTimeActive = false;
    if (slowMotion) slowMotion->Stop();
    const bool drowned = FPSWalkerComponent && FPSWalkerComponent->drowning;
    PlayAtSoundVolume(drowned ? dieDrown : die);
    if (FPSWalkerComponent) {
        FPSWalkerComponent->inputX = 0.0f;
        FPSWalkerComponent->inputY = 0.0f;
        FPSWalkerComponent->cancelSprint = true;
    }
    if (levelLoadFadeRef) {
        levelLoadFadeRef->StopFade();
        levelLoadFadeRef->FadeAndHold(Color::black(), DeathFadeTime);
    }
    // The delay leaves time for the fade to black before the mission takes over.
    Invoke(&FPSPlayer::LevelFailedFunc, FailureDelay);
}

void FPSPlayer::LevelFailedFunc()
{
    if (PlayModeInstance) PlayModeInstance->LevelFailedFunc();
}

// Healing does not revive a dead player. A heal that would pass the maximum stops there: 195 plus
// 20 gives 200. Loss from hunger or thirst is taken off directly, without the flash, sound or kick
// of a hit.
void FPSPlayer::HealPlayer(float healAmt, bool isHungryThirsty)
{
    if (hitPoints < 1.0f) return;
    if (hitPoints + healAmt > maximumHitPoints) {
        hitPoints = maximumHitPoints;
    } else if (healAmt >= 0.0f || isHungryThirsty) {
        hitPoints += healAmt;
    } else {
        // A negative amount that is not hunger or thirst is a hurt: it goes in as damage.
        ApplyDamage(-healAmt, nullptr, false);
    }
    ShowHealth();
}

// Prepares the player for a restart by fading out and stilling movement and fire; it loads no map
// itself.
void FPSPlayer::RestartMap()
{
    // Game time may still be slowed or stopped when the restart is asked for.
    Time::timeScale = 1.0f;
    if (levelLoadFadeRef) {
        levelLoadFadeRef->StopFade();
        levelLoadFadeRef->FadeAndHold(Color::black(), DeathFadeTime);
    }
    // The walker treats this flag like death and ignores movement input while it is set, so the
    // zeroed inputs below are not filled in again.
    restarting = true;
    if (FPSWalkerComponent) {
        FPSWalkerComponent->inputX = 0.0f;
        FPSWalkerComponent->inputY = 0.0f;
        FPSWalkerComponent->cancelSprint = true;
    }
    if (WeaponBehavior* weapon = WeaponBehaviorComponent()) weapon->shooting = false;
}

// A timed run, separate from the bulletTimeActive switch that the player toggles.
void FPSPlayer::ActivateBulletTime(float seconds)
{
    if (slowMotion) slowMotion->StartFor(seconds);
}

void FPSPlayer::UpdateHitMarker()
{
    if (hitMarker) hitMarker->UpdateHitMarker();
}

void FPSPlayer::Update()
{
    // With game time stopped, input is not polled and no state changes.
    if (Time::deltaTime <= 0.0f) return;
    if (input) input->Poll();
    UpdateZoom();
    // A block lasts while the blade is held up.
    if (!zoomed) blockState = false;
    // Each press flips the switch, and a dead player cannot flip it.
    if (input && input->bulletTimePress && hitPoints >= 1.0f) bulletTimeActive = !bulletTimeActive;
    if (slowMotion) slowMotion->SetHeld(bulletTimeActive);
    Regenerate();
    RunUseAction();
    UpdatePickupReticle();
}

// The stance is worked out anew on each update, and ApplyDamage relies on zoomKnockedDown to keep
// it down until the button is let go. The walker refuses to sprint while zoomed, and zooming is
// refused during a sprint, so whichever began first holds until it ends.
void FPSPlayer::UpdateZoom()
{
    const bool held = input && input->zoomHold;
    if (!held) zoomKnockedDown = false;
    WeaponBehavior* weapon = WeaponBehaviorComponent();
    const bool sprinting = FPSWalkerComponent && FPSWalkerComponent->sprintActive;
    zoomed = held && !zoomKnockedDown && weapon && weapon->canZoom && weapon->raised && !sprinting
        && hitPoints >= 1.0f;
    if (CameraControlComponent) CameraControlComponent->aiming = zoomed;
}

void FPSPlayer::Regenerate()
{
    if (!regenerateHealth || hitPoints < 1.0f || hitPoints >= maximumHitPoints) return;
    if (Time::time - timeLastDamaged < healthRegenDelay) return;
    // Scaling by the frame time makes the rate independent of frame rate: 2 points a second over a
    // frame of 0.02 seconds adds 0.04. HealPlayer trims the last step to the maximum.
    HealPlayer(healthRegenRate * Time::deltaTime, false);
}

// Only the object the ray reports is tested. If it is not tagged "Usable" the answer is null, and
// nothing behind it is looked for, so an obstacle in front blocks the use.
GameObject* FPSPlayer::UseTarget() const
{
    Transform* eyes = mainCamTransform();
    RaycastHit hit;
    if (!Physics::Raycast(eyes->position(), eyes->forward(), hit, reachDistance + reachHeightAllowance,
            useMask, QueryTriggerInteraction::Ignore))
        return nullptr;
    GameObject* target = hit.collider->gameObject();
    return target->CompareTag("Usable") ? target : nullptr;
}

void FPSPlayer::RunUseAction()
{
    // Cleared before any early return below, so a use is reported for the frame it happened in and
    // not carried into the next update.
    usedThisFrame = nullptr;
    if (!input || hitPoints < 1.0f) return;
    // Withheld while weapons change hands, and while sprinting and just after: the hands are busy.
    const bool switching = carrying || (PlayerWeaponsComponent && PlayerWeaponsComponent->switching);
    const bool sprinting = FPSWalkerComponent
        && (FPSWalkerComponent->sprintActive || Time::time - FPSWalkerComponent->sprintStopTime < 0.4f);
    if (switching || sprinting) {
        // Forgetting the press stops a tap begun before a weapon change or sprint from completing
        // after it.
        usePressedOn = nullptr;
        return;
    }
    if (!input->usePress && !input->useRelease) return;
    GameObject* target = UseTarget();
    // The press is recorded before the release is tested, so a tap that starts and ends within one
    // frame still counts.
    if (input->usePress) {
        usePressedOn = target;
        // Real time is used so that slow motion does not stretch the tap: at quarter speed, 0.4
        // seconds of game time would allow a press of 1.6 real seconds.
        usePressTime = Time::unscaledTime;
    }
    if (!input->useRelease) return;
    // A tap: pressed and let go on the same thing, quickly.
    const bool tap
        = target && usePressedOn.get() == target && Time::unscaledTime - usePressTime <= useTapTime;
    usePressedOn = nullptr;
    if (!tap) return;
    // The messages also go to the parents, so the script that answers may sit above the collider
    // that was hit. CheckUsedObject reads the target afterwards, so a receiver must not free it on
    // the spot.
    target->SendMessageUpwards("PickUpItem", gameObject());
    target->SendMessageUpwards("ActivateObject");
    usedThisFrame = target;
    CheckUsedObject(*target);
}

void FPSPlayer::UpdatePickupReticle()
{
    if (!pickupReticleComponent) return;
    // The reticle uses the same ray as the use action, so it shows just what a tap would reach. It
    // hides while the button is held.
    GameObject* target = input && !input->useHold && hitPoints >= 1.0f ? UseTarget() : nullptr;
    if (!target) {
        pickupReticleComponent->Hide();
        return;
    }
    // The king's map brings its own reticle; anything else usable shows the kit's hand.
    const MapPickup* map = target->GetComponent<MapPickup>();
    const bool ownSprite = map && !map->healthPickupReticle.empty();
    pickupReticleComponent->Show(ownSprite ? map->healthPickupReticle : pickupReticle);
}

// Objects are recognised by their exact names, so renaming one in the scene or its prefab ends its
// effect on the mission without any error.
void FPSPlayer::CheckUsedObject(GameObject& used)
{
    const int level = MainMenue::LevelNo;
    if (used.name == "Level Complete Pickup") {
        UseLevelCompletePickup(used, level);
    } else if (used.name == "Map_Pickup(Clone)") {
        // Written at once: the map counts as taken even if the player dies before the level ends.
        // The map removes itself through its own pickup.
        PlayerPrefs::SetString("MapActivated", "Yes");
        CompleteAfterTaskPanel();
    } else if (used.name == "Liver" && level == 11) {
        PullLever(used);
    }
}

// The pickup is removed on any level, after a short delay. Levels 1 and 2 complete at once; levels
// other than those handled here just lose the pickup.
void FPSPlayer::UseLevelCompletePickup(GameObject& pickup, int level)
{
    Object::Destroy(&pickup, UsedPickupLifetime);
    if (level == 1 || level == 2) {
        CompleteAfterTaskPanel();
        return;
    }
    if (!PlayModeInstance || (level != 4 && level != 6 && level != 8)) return;
    // Supply runs: every pickup counts, and the last one needed ends the level once the area
    // is clear; a later pickup asks again, so the kill order does not matter.
    const int needed = level == 4 ? 2 : 8;
    // The count goes up before either test, so a pickup taken while enemies live still counts. On
    // level 4 the first use gives 1 and returns, and the second gives 2 and then asks about the
    // enemies.
    if (++PlayModeInstance->pickupcounter < needed || !AllEnemiesDead(level)) return;
    CompleteAfterTaskPanel();
    if (level == 6) Debug::Log("Level complete");
}

void FPSPlayer::PullLever(GameObject& lever)
{
    // The bars rise and the lever swings: both play their animation from here.
    if (GameObject* bars = GameObject::Find("PrisonBar"))
        if (auto* animator = bars->GetComponent<Animator>()) animator->SetEnabled(true);
    if (lever.transform()->childCount() > 0)
        if (auto* animator = lever.transform()->GetChild(0)->gameObject()->GetComponent<Animator>())
            animator->SetEnabled(true);
    // The animations above play even when enemies remain. Completion is then not scheduled, and
    // the lever has to be used again once they are dead.
    if (!AllEnemiesDead(11)) return;
    Invoke(&FPSPlayer::TaskCompletedPanelFunc, LeverPanelDelay);
    Invoke(&FPSPlayer::LevelCompleteFunc, LeverCompletionDelay);
}

void FPSPlayer::CompleteAfterTaskPanel()
{
    TaskCompletedPanelFunc();
    // The panel is already up at this point; LevelCompleteFunc hides it again when the delay runs
    // out.
    Invoke(&FPSPlayer::LevelCompleteFunc, TaskPanelTime);
}

// TotalLevelEnemies is indexed directly by the level number, so level 4 reads entry 4 and the list
// needs at least five entries to hold it. A level past the end has a target of 0 and counts as
// clear. The level must not be negative, and without a mission the answer is false.
bool FPSPlayer::AllEnemiesDead(int level) const
{
    if (!PlayModeInstance) return false;
    const std::vector<int>& targets = PlayModeInstance->TotalLevelEnemies;
    const int target = level < static_cast<int>(targets.size()) ? targets[level] : 0;
    return PlayModeInstance->EnemyCounter >= target;
}

void FPSPlayer::TaskCompletedPanelFunc()
{
    if (PlayModeInstance && PlayModeInstance->CompleteTaskPanel)
        PlayModeInstance->CompleteTaskPanel->SetActive(true);
}

// Runs as a delayed call and takes the task panel down before the mission completes the level.
void FPSPlayer::LevelCompleteFunc()
{
    if (!PlayModeInstance) return;
    if (PlayModeInstance->CompleteTaskPanel) PlayModeInstance->CompleteTaskPanel->SetActive(false);
    PlayModeInstance->LevelCompleteFunc();
}
