/*
 * Turns the fire button into shots, drawn releases or blade swings, and passes what a blade hits
 * on to the struck object. Each frame takes one of two paths: a drawn weapon builds up a draw and
 * fires on release, while others fire as long as the button is held. Both go through the same
 * readiness test and the same firing step, which share the time of the last shot and the
 * ammunition count. A blade's hit is worked out later, by a delayed call.
 */
#include "platform/kit/WeaponBehavior.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/kit/InputControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {
void DescribeFiring(TypeBuilder<WeaponBehavior>& t)
{
    t.Field("haveWeapon", &WeaponBehavior::haveWeapon);
    t.Field("ammo", &WeaponBehavior::ammo);
    t.Field("maxAmmo", &WeaponBehavior::maxAmmo);
    t.Field("fireRate", &WeaponBehavior::fireRate);
    t.Field("shootStartTime", &WeaponBehavior::shootStartTime);
    t.Field("shooting", &WeaponBehavior::shooting);
    t.Field("canZoom", &WeaponBehavior::canZoom);
    t.Field("fireSound", &WeaponBehavior::fireSound);
    t.Field("drawTime", &WeaponBehavior::drawTime);
    t.Field("minDraw", &WeaponBehavior::minDraw);
    t.Field("meleeSwingDelay", &WeaponBehavior::meleeSwingDelay);
    t.Field("meleeActive", &WeaponBehavior::meleeActive);
    t.Field("damage", &WeaponBehavior::damage);
    t.Field("offhandMeleeDamage", &WeaponBehavior::offhandMeleeDamage);
    t.Field("range", &WeaponBehavior::range);
    t.Field("force", &WeaponBehavior::force);
    t.Field("strikeMask", &WeaponBehavior::strikeMask);
}

void DescribeBlock(TypeBuilder<WeaponBehavior>& t)
{
    t.Field("zoomIsBlock", &WeaponBehavior::zoomIsBlock);
    t.Field("blockDefenseAmt", &WeaponBehavior::blockDefenseAmt);
    t.Field("onlyBlockMelee", &WeaponBehavior::onlyBlockMelee);
    t.Field("blockCoverage", &WeaponBehavior::blockCoverage);
    t.Field("hitCancelsBlock", &WeaponBehavior::hitCancelsBlock);
    t.Field("blockSound", &WeaponBehavior::blockSound);
    t.Field("mainCamObj", &WeaponBehavior::mainCamObj);
    t.Field("playerObj", &WeaponBehavior::playerObj);
    t.Field("input", &WeaponBehavior::input);
}

const TypeRegistration<WeaponBehavior> registration("WeaponBehavior", [](TypeBuilder<WeaponBehavior>& t) {
    DescribeFiring(t);
    DescribeBlock(t);
});

// Struck objects on this layer are told "ApplyBreakableDamage" with the blow's damage.
constexpr int BreakableLayer = 1;
}  // namespace

void WeaponBehavior::Start()
{
    if (!input) input = GetComponentInParent<InputControl>();
}

Transform* WeaponBehavior::mainCamTransform() const
{
    return mainCamObj ? mainCamObj->transform() : transform();
}

Transform* WeaponBehavior::myTransform() const { return transform(); }

void WeaponBehavior::Update()
{
    // Without input, or while game time stands still, nothing is read, so a draw in progress is
    // held through a pause.
    if (!input || Time::deltaTime <= 0.0f) return;
    input->Poll();
    if (drawn()) {
        UpdateDraw();
        return;
    }
    if (!input->fireHold) shooting = false;
    // Holding the button retries every frame and Fire's own timing spaces the shots. A refused
    // attempt leaves shooting as it was, so it stays true between shots until release.
    if (raised && input->fireHold && Fire()) shooting = true;
}

void WeaponBehavior::UpdateDraw()
{
    if (!input->fireHold) drawCancelled = false;
    // Lowering the bow, or raising it to block, lets the string down: no arrow leaves. Zooming
    // to aim keeps the draw.
    if (!raised || (zoomIsBlock && input->zoomHold)) {
        CancelDraw();
        return;
    }
    // Release is handled before a new draw can begin, and returns, so one frame never does both.
    if (drawing && !input->fireHold) {
        // Stored before draw is cleared. With minDraw at 0.3, a string let go at 0.1 counts as
        // 0.3, and one at 0.7 as 0.7.
        releasedDraw = Mathf::Max(minDraw, draw);
        drawing = shooting = false;
        draw = 0.0f;
        Fire();
        return;
    }
    // Readiness is tested before the string is pulled, so an empty or still recovering weapon
    // doesn't start a draw.
    if (!drawing && input->fireHold && !drawCancelled && ReadyToFire()) {
        drawing = shooting = true;
        draw = 0.0f;
    }
    // Grows from 0 to 1 over drawTime seconds: at 0.8, a frame of 0.02 adds 0.025. A full draw
    // then holds at 1.
    if (drawing) draw = Mathf::Min(1.0f, draw + Time::deltaTime / drawTime);
}

void WeaponBehavior::CancelDraw()
{
    // If the button is still down, the draw stays blocked until it is let go; otherwise the string
    // would be pulled again as soon as the weapon came back up. With no draw under way the flag is
    // left alone, since this runs on every lowered or blocking frame.
    if (drawing) drawCancelled = input->fireHold;
    drawing = shooting = false;
    draw = 0.0f;
}

bool WeaponBehavior::ReadyToFire() const
{
    // The interval must have fully passed: a shot at 10 with a fireRate of 0.5 is still refused at
    // exactly 10.5.
    if (!haveWeapon || shootStartTime + fireRate >= Time::time) return false;
    // A missile weapon needs something to loose; a blade always swings.
    return meleeSwingDelay > 0.0f || maxAmmo <= 0 || ammo > 0;
}

// Returns false and changes nothing when the weapon isn't ready. On success it restarts the
// interval and plays the sound; a positive meleeSwingDelay is what marks a blade, which spends no
// ammunition.
bool WeaponBehavior::Fire()
{
    if (!ReadyToFire()) return false;
    const bool blade = meleeSwingDelay > 0.0f;
    if (!blade && maxAmmo > 0) ammo -= 1;
    shootStartTime = Time::time;
    PlayAtSoundVolume(fireSound);
    // The ray is cast when the delay ends, so the swing lands where the camera points then, not
    // where it pointed at the press.
    if (blade) Invoke(&WeaponBehavior::Strike, meleeSwingDelay);
    return true;
}

void WeaponBehavior::AddAmmo()
{
    if (maxAmmo > 0 && ammo < maxAmmo) ammo += 1;
}

void WeaponBehavior::Strike()
{
    Transform* eyes = mainCamTransform();
    Vector3 direction = eyes->forward();
    RaycastHit hit;
    // Triggers are ignored, so a volume such as a water zone doesn't stop the blow.
    if (Physics::Raycast(
            eyes->position(), direction, hit, range, strikeMask, QueryTriggerInteraction::Ignore))
        HitObject(hit, direction, false);
    // Cleared only after the hit, because HitObject reads it to choose the damage; a miss clears
    // it as well.
    meleeActive = false;
}

void WeaponBehavior::HitObject(const RaycastHit& hit, Vector3 directionArg, bool isSecondCast)
{
    if (!hit.collider) return;
    // Set before the character callback runs, so a handler can read this blow's damage from the
    // weapon it is given.
    damageAmt = meleeActive ? offhandMeleeDamage : static_cast<float>(damage);
    // Loose things struck are knocked along the blow.
    if (Rigidbody* body = hit.rigidbody; body && !body->isKinematic)
        body->AddForceAtPosition(directionArg.normalized() * force, hit.point, ForceMode::Impulse);
    GameObject* struck = hit.collider->gameObject();
    // Characters are handed to the callback, if one is set, and this happens for a second cast
    // too; isSecondCast holds back only the breakable message.
    if (struck->layer == CharacterLayer && characterHit) characterHit(*this, hit, directionArg);
    // Breakables (a gate's lock) answer by name, as the kit knows nothing of what they are. A
    // second ray of the same blow must not strike them twice.
    if (struck->layer == BreakableLayer && !isSecondCast)
        struck->SendMessageUpwards("ApplyBreakableDamage", damageAmt);
}

// Stays silent without a clip name or an audio source. The volume is read on each call, so a
// changed setting applies from the next sound.
void WeaponBehavior::PlayAtSoundVolume(const std::string& clip)
{
    if (clip.empty()) return;
    AudioSource* source = GetComponent<AudioSource>();
    if (!source) return;
    // Every sound of the kit plays at the player's effects volume.
    source->volume = PlayerPrefs::GetFloat("Sound", 1.0f);
    source->PlayOneShot(clip);
}
