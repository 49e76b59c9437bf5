#include "mission/GateLock.h"

#include "mission/PlayMode.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"

namespace {
const TypeRegistration<GateLock> registration("GateLock", [](TypeBuilder<GateLock>& t) {
    t.Field("Gate", &GateLock::Gate);
    t.Field("SecondLeaf", &GateLock::SecondLeaf);
    t.Field("OpenSeconds", &GateLock::OpenSeconds);
    t.Field("OpenOffset", &GateLock::OpenOffset);
    t.Field("OpenRotation", &GateLock::OpenRotation);
    t.Field("HitSound", &GateLock::HitSound);
    t.Field("OpenSound", &GateLock::OpenSound);
    t.Field("FlashColor", &GateLock::FlashColor);
    t.Field("ShakeAmount", &GateLock::ShakeAmount);
    t.Method("ApplyBreakableDamage", &GateLock::ApplyBreakableDamage);
});

// Arrows and blades report blows only on this layer.
constexpr int BreakableLayer = 1;
// How long a blow's jolt and glow last.
constexpr float BlowSeconds = 0.35f;

// Slow at both ends, as a heavy gate starts and settles.
float Ease(float t)
{
    t = Mathf::Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void GateLock::Start()
{
    if (GameObject* manager = GameObject::FindWithTag("ScriptManager"))
        mission = manager->GetComponent<PlayMode>();
    restPosition = transform()->localPosition();
    for (MeshRenderer* renderer : gameObject()->GetComponentsInChildren<MeshRenderer>(true)) {
        renderers.emplace_back(renderer);
        restGlow.push_back(renderer->emissive);
    }
    RememberPoses();
    WarnAboutSetUp();
    // A mission that starts with the gate already broken shows it open from the first frame.
    if (mission && mission->MainGateBreakerCounter <= 0) {
        openTime = Time::time - OpenSeconds;
        ShowOpen(1.0f);
        settled = true;
        StopBlocking();
    }
}

void GateLock::WarnAboutSetUp() const
{
    const std::string where = "GateLock on '" + gameObject()->name + "': ";
    if (!mission)
        Debug::LogWarning(where + "no PlayMode on the \"ScriptManager\" object; blows count nothing");
    if (!Gate) Debug::LogWarning(where + "Gate is not set; the lock opens nothing");
    // The blow's message climbs from the part struck, so the lock's collider may sit on a child.
    bool solid = false, breakable = false;
    for (Collider* collider : gameObject()->GetComponentsInChildren<Collider>(true)) {
        solid = solid || !collider->isTrigger;
        breakable = breakable || (!collider->isTrigger && collider->gameObject()->layer == BreakableLayer);
    }
    if (!solid)
        Debug::LogWarning(where + "the lock has no solid collider for arrows and blades to strike");
    else if (!breakable)
        Debug::LogWarning(where
            + "no solid collider of the lock is on layer 1, the only layer on which "
              "arrows and blades report blows");
}

void GateLock::RememberPoses()
{
    // The second leaf mirrors the first across the gateway's middle.
    const Vector3 mirroredOffset(-OpenOffset.x, OpenOffset.y, OpenOffset.z);
    const Vector3 mirroredRotation(OpenRotation.x, -OpenRotation.y, -OpenRotation.z);
    const struct {
        const Ref<GameObject>& part;
        Vector3 offset, rotation;
    } parts[] = {{Gate, OpenOffset, OpenRotation}, {SecondLeaf, mirroredOffset, mirroredRotation}};
    for (const auto& p : parts) {
        if (!p.part) continue;
        Transform* moved = p.part->transform();
        Pose pose {p.part, moved->localPosition(), moved->localPosition() + p.offset, moved->localRotation(),
            moved->localRotation() * Quaternion::Euler(p.rotation)};
        poses.push_back(pose);
    }
}

void GateLock::ApplyBreakableDamage(float damage)
{
    if (!mission || mission->MainGateBreakerCounter <= 0) return;
    mission->MainGateBreakerCounter -= 1;
    ShowBlow();
    if (mission->MainGateBreakerCounter <= 0) StartOpening();
}

void GateLock::ShowBlow()
{
    blowLeft = BlowSeconds;
    PlayAt(HitSound, transform()->position());
}

void GateLock::StartOpening()
{
    if (opening()) return;
    openTime = Time::time;
    // The way is free from the first moment: a swinging leaf must not sweep the player along.
    StopBlocking();
    PlayAt(OpenSound, Gate ? Gate->transform()->position() : transform()->position());
}

float GateLock::openAmount() const
{
    if (!opening()) return 0.0f;
    if (OpenSeconds <= 0.0f) return 1.0f;
    return Mathf::Clamp01((Time::time - openTime) / OpenSeconds);
}

void GateLock::Update()
{
    if (blowLeft > 0.0f) UpdateBlow();
    // Once open the gate is left alone, free for anything else that may move it.
    if (!opening() || settled) return;
    const float amount = openAmount();
    ShowOpen(Ease(amount));
    settled = amount >= 1.0f;
}

void GateLock::ShowOpen(float amount)
{
    for (const Pose& pose : poses) {
        if (!pose.part) continue;
        Transform* moved = pose.part->transform();
        moved->SetLocalPosition(Vector3::Lerp(pose.shutPosition, pose.openPosition, amount));
        moved->SetLocalRotation(Quaternion::Slerp(pose.shutRotation, pose.openRotation, amount));
    }
}

void GateLock::StopBlocking()
{
    // Trigger zones on the gate stay: they bar nobody, and a mission may count on them.
    for (const Pose& pose : poses) {
        if (!pose.part) continue;
        for (Collider* collider : pose.part->GetComponentsInChildren<Collider>(true))
            if (!collider->isTrigger) collider->SetEnabled(false);
    }
}

void GateLock::UpdateBlow()
{
    blowLeft = Mathf::Max(0.0f, blowLeft - Time::deltaTime);
    const float strength = blowLeft / BlowSeconds;
    // A quick shudder that dies away, back to the exact rest place.
    const float phase = blowLeft * 90.0f;
    const Vector3 jolt(Mathf::Sin(phase), Mathf::Sin(phase * 1.7f) * 0.5f, 0.0f);
    transform()->SetLocalPosition(restPosition + jolt * (ShakeAmount * strength));
    for (size_t i = 0; i < renderers.size(); ++i)
        if (renderers[i]) renderers[i]->emissive = Color::Lerp(restGlow[i], FlashColor, strength);
}

void GateLock::PlayAt(const std::string& clip, Vector3 where) const
{
    if (clip.empty()) return;
    AudioSource::PlayClipAtPoint(clip, where, PlayerPrefs::GetFloat("Sound", 1.0f), 1.0f, 1.0f, 1.0f, 500.0f);
}
