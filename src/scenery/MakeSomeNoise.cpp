#include "scenery/MakeSomeNoise.h"

#include <memory>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace {
const TypeRegistration<MakeSomeNoise> registration("MakeSomeNoise", [](TypeBuilder<MakeSomeNoise>& t) {
    t.Field("power", &MakeSomeNoise::power);
    t.Field("scale", &MakeSomeNoise::scale);
    t.Field("timeScale", &MakeSomeNoise::timeScale);
    t.Field("xOffset", &MakeSomeNoise::xOffset);
    t.Field("yOffset", &MakeSomeNoise::yOffset);
    t.Field("mf", &MakeSomeNoise::mf);
});
}  // namespace

void MakeSomeNoise::Start()
{
    mf = GetComponent<MeshRenderer>();
    MakeNoise();
}

void MakeSomeNoise::Update()
{
    MakeNoise();
    xOffset += Time::deltaTime * timeScale;
    yOffset += Time::deltaTime * timeScale;
}

void MakeSomeNoise::MakeNoise()
{
    if (!mf) return;
    const std::shared_ptr<const Mesh>& current = mf->SharedMesh();
    if (!current) return;
    // Renderers of the same shape share one mesh and the GPU keeps each upload by mesh, so the
    // waves go into a copy of this water's own that replaces the previous one.
    auto heaved = std::make_shared<Mesh>(*current);
    for (Vector3& vertex : heaved->positions) vertex.y = CalculateHeight(vertex.x, vertex.z) * power;
    // The crests stand above the flat plane, and must not be culled at the edge of the view.
    if (!heaved->positions.empty()) heaved->RecalculateBounds();
    mf->SetSharedMesh(std::move(heaved));
}

float MakeSomeNoise::CalculateHeight(float x, float y) const
{
    return Mathf::PerlinNoise(scale * x + xOffset, scale * y + yOffset);
}
