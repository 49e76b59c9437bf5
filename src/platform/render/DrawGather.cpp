/*
 * Walks the enabled mesh renderers once, gives each a world matrix and a bounding sphere, and
 * tests that sphere against the camera's view and, if given, the sun's. Both lists are cleared
 * first and finished last, since their batches exist only after Finish.
 */
#include "platform/render/DrawGather.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"

namespace {

float LargestScale(Vector3 scale)
{
    // The largest axis keeps the sphere round the whole mesh under uneven scale: (1, -3, 2) gives
    // 3, the sign of a mirrored axis being dropped.
    return std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
}

}  // namespace

int DrawGather::Collect(const Frustum& view, const Frustum* sunView, DrawList& world, DrawList& casters)
{
    int culled = 0;
    world.Clear();
    casters.Clear();
    for (MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        if (renderer->isBatched()) continue;
        const std::shared_ptr<const Mesh>& mesh = renderer->SharedMesh();
        if (!mesh || mesh->IsEmpty()) continue;
        const Transform* t = renderer->transform();
        Vector3 scale = t->lossyScale();
        Matrix4x4 model = Matrix4x4::TRS(t->position(), t->rotation(), scale);
        Vector3 centre = model.MultiplyPoint3x4(mesh->boundsCenter);
        float radius = mesh->boundsRadius * LargestScale(scale);
        Material material = renderer->material();
        // The two tests are independent: a renderer counted as culled here can still cast a shadow
        // into the view.
        if (view.Intersects(centre, radius))
            world.Add(mesh, material, model, centre, radius);
        else
            ++culled;
        // Shadows care only about shape, so every caster of a mesh shares one draw.
        if (sunView && material.castShadows && sunView->Intersects(centre, radius))
            casters.Add(mesh, Material {}, model, centre, radius);
    }
    world.Finish();
    casters.Finish();
    return culled;
}
