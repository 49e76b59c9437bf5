/*
 * Counts game time while enabled, lowers the object through the last part of its stay and then
 * destroys it. Both ways of starting the wait clear the elapsed time and the depth already sunk,
 * which have to be reset together.
 */
#include "platform/kit/RemoveBody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
const TypeRegistration<RemoveBody> registration("RemoveBody", [](TypeBuilder<RemoveBody>& t) {
    t.Field("bodyStayTime", &RemoveBody::bodyStayTime);
    t.Field("sinkTime", &RemoveBody::sinkTime);
    t.Field("sinkDepth", &RemoveBody::sinkDepth);
});
}  // namespace

void RemoveBody::OnEnable()
{
    elapsed = 0.0f;
    sunk = 0.0f;
}

void RemoveBody::StartRemoval(float stayTime)
{
    bodyStayTime = stayTime;
    elapsed = 0.0f;
    sunk = 0.0f;
    SetEnabled(true);
}

void RemoveBody::Update()
{
    elapsed += Time::deltaTime;
    // With a stay of 15 and a sink of 1, sinking starts at 14. The Min keeps the start from going
    // negative when the stay is shorter than the sink.
    const float sinkStart = bodyStayTime - Mathf::Min(sinkTime, bodyStayTime);
    if (elapsed >= sinkStart && sinkTime > 0.0f) {
        if (sunk == 0.0f) {
            // Sinking goes through the ground: the body stops being solid first.
            for (Rigidbody* body : gameObject()->GetComponentsInChildren<Rigidbody>())
                body->isKinematic = true;
            for (Collider* part : gameObject()->GetComponentsInChildren<Collider>()) part->SetEnabled(false);
        }
        float depth = Mathf::Clamp01((elapsed - sinkStart) / sinkTime) * sinkDepth;
        // Moves by the difference since the last frame, so other changes to the position are kept.
        transform()->SetPosition(transform()->position() - Vector3(0.0f, depth - sunk, 0.0f));
        // The tiny floor marks sinking as begun even at depth 0, so the bodies and colliders are
        // switched off just once.
        sunk = Mathf::Max(depth, 1e-6f);
    }
    if (elapsed >= bodyStayTime) Object::Destroy(gameObject());
}
