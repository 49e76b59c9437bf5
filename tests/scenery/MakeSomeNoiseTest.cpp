// The heaving water: flat at no power, an empty mesh left alone, and the noise field drifting
// diagonally after each frame's heights are set.
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/MakeSomeNoise.h"

namespace {

// Water hangs a mesh on a renderer beside the noise component. Drawn asks the renderer for its
// mesh again on each call, so after a Step it shows what the component left there, which need not
// be the mesh passed in.
class MakeSomeNoiseTest : public EngineFixture {
protected:
    // Off whole-number points, where the noise sits at 0.5 and would hide a wrong offset.
    static std::shared_ptr<const Mesh> Ripples()
    {
        auto mesh = std::make_shared<Mesh>();
        for (Vector3 p :
            {Vector3 {0.3f, 1.0f, 0.7f}, Vector3 {-2.4f, -0.5f, 1.1f}, Vector3 {5.6f, 2.0f, -3.2f}})
            mesh->AddVertex(p, Vector3::up());
        mesh->AddTriangle(0, 1, 2);
        return mesh;
    }

    MakeSomeNoise* Water(std::shared_ptr<const Mesh> mesh, float power)
    {
        GameObject* lake = GameObject::Create("Lake");
        renderer = lake->AddComponent<MeshRenderer>();
        renderer->SetSharedMesh(std::move(mesh));
        auto* noise = lake->AddComponent<MakeSomeNoise>();
        noise->power = power;
        return noise;
    }

    const Mesh& Drawn() const { return *renderer->SharedMesh(); }

    MeshRenderer* renderer = nullptr;
};

TEST_F(MakeSomeNoiseTest, NoPowerLaysTheWaterFlatAndKeepsItsOutline)
{
    auto original = Ripples();
    MakeSomeNoise* noise = Water(original, 0.0f);
    // Heights are noise times power, so a shifted sample must still come out at exactly 0 when
    // power is 0.
    noise->xOffset = 3.3f;
    Step(3);
    ASSERT_EQ(Drawn().positions.size(), original->positions.size());
    for (size_t i = 0; i < original->positions.size(); ++i) {
        EXPECT_EQ(Drawn().positions[i].y, 0.0f) << i;
        EXPECT_EQ(Drawn().positions[i].x, original->positions[i].x) << i;
        EXPECT_EQ(Drawn().positions[i].z, original->positions[i].z) << i;
    }
    EXPECT_EQ(original->positions[0].y, 1.0f) << "the mesh it started from is shared, and stays as it was";
}

TEST_F(MakeSomeNoiseTest, AMeshWithoutVerticesComesBackUnchanged)
{
    Water(std::make_shared<Mesh>(), 3.0f);
    // The second frame runs the pass again on whatever mesh the first one left.
    Step(2);
    EXPECT_TRUE(Drawn().positions.empty());
    EXPECT_TRUE(Drawn().indices.empty());
}

TEST_F(MakeSomeNoiseTest, HeightsComeFromTheOffsetsBeforeEachFramesDrift)
{
    MakeSomeNoise* noise = Water(Ripples(), 2.0f);
    noise->scale = 0.37f;
    noise->timeScale = 0.5f;
    const float frame = 0.1f;
    // Each frame drifts both offsets by 0.1 * 0.5 = 0.05, which makes 0.2 after four frames.
    Step(4, frame);
    EXPECT_NEAR(noise->xOffset, 4 * frame * 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(noise->yOffset, noise->xOffset);
    // The last frame's pass ran before its own drift was added.
    const float used = noise->xOffset - frame * 0.5f;
    // Here used is 0.2 - 0.05 = 0.15, so the vertex at x 0.3, z 0.7 samples the noise at (0.261,
    // 0.409) and doubles it for power 2. Sampling from the drawn mesh's own x and z works because
    // a pass changes only y.
    for (const Vector3& p : Drawn().positions)
        EXPECT_FLOAT_EQ(p.y, Mathf::PerlinNoise(0.37f * p.x + used, 0.37f * p.z + used) * 2.0f) << p.x;
}

}  // namespace
