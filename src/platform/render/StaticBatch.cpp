/*
 * Gathers the renderers at and under this object, appends their meshes into one mesh per distinct
 * material, then hangs a child with its own MeshRenderer under this object for each. The work
 * happens once: a Combine call before Start makes the one in Start do nothing, so parts must be in
 * place by the first call.
 */
#include "platform/render/StaticBatch.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/MeshRenderer.h"

namespace {

const TypeRegistration<StaticBatch> registration(
    "StaticBatch", [](TypeBuilder<StaticBatch>& t) { t.Method("Combine", &StaticBatch::Combine); });

Matrix4x4 WorldMatrix(const Transform& t)
{
    return Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
}

}  // namespace

void StaticBatch::Start() { Combine(); }

void StaticBatch::Combine()
{
    if (combined) return;
    combined = true;
    // The merged meshes sit in this object's space, so the batch draws with its own placement.
    Matrix4x4 toBatch = WorldMatrix(*transform()).inverse();
    std::map<Material, std::shared_ptr<Mesh>> merged;
    for (MeshRenderer* part : gameObject()->GetComponentsInChildren<MeshRenderer>()) {
        // A part that is disabled now stays separate for good, since later calls return at once.
        if (!part->enabled() || part->isBatched()) continue;
        std::shared_ptr<const Mesh> mesh = part->SharedMesh();
        if (!mesh || mesh->IsEmpty()) continue;
        auto& target = merged[part->material()];
        if (!target) target = std::make_shared<Mesh>();
        // Goes from part to world to batch space: unrotated and unscaled, a part at x = 12 under a
        // batch at x = 10 lands at x = 2.
        target->Append(*mesh, toBatch * WorldMatrix(*part->transform()));
        part->MarkBatched();
    }
    for (auto& [material, mesh] : merged) {
        mesh->RecalculateBounds();
        GameObject* holder = GameObject::Create("Static Batch " + std::to_string(batches), gameObject());
        // The vertices are already in batch space, so any other local placement would shift them
        // twice.
        holder->transform()->SetLocalPosition(Vector3::zero());
        holder->transform()->SetLocalRotation(Quaternion::identity());
        holder->transform()->SetLocalScale(Vector3::one());
        auto* drawn = holder->AddComponent<MeshRenderer>();
        drawn->baseColor = material.baseColor;
        drawn->emissive = material.emissive;
        drawn->pattern = material.pattern;
        drawn->patternScale = material.patternScale;
        drawn->castShadows = material.castShadows;
        drawn->receiveShadows = material.receiveShadows;
        drawn->SetSharedMesh(std::move(mesh));
        ++batches;
    }
}
