// The terrain is drawn where its height field says, so what physics walks on is what is seen.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TerrainMesh.h"

namespace {

using TerrainMeshTest = EngineFixture;

TEST_F(TerrainMeshTest, VerticesSitOnTheFieldAndFaceUp)
{
    HeightField field;
    field.resolution = 3;
    field.size = {20, 10, 40};
    // Heights are fractions of size.y, stored row by row with x running fastest. Index 4 is the
    // middle: 1 x 10 gives 10. Index 7 is the middle of the last row: 0.5 x 10 gives 5 at z 20.
    field.heights = {0, 0, 0, 0, 1, 0, 0, 0.5f, 0};  // a peak in the middle, a ridge behind it
    Mesh mesh = TerrainMesh::Build(field);
    ASSERT_EQ(mesh.positions.size(), 9u);
    // 3 x 3 samples enclose 2 x 2 cells, and each cell is two triangles.
    EXPECT_EQ(mesh.TriangleCount(), 8);
    EXPECT_EQ(mesh.positions[4], Vector3(0, 10, 0));
    // The field is centred on the origin, so a size of 20 by 40 starts at -10, -20.
    EXPECT_EQ(mesh.positions[0], Vector3(-10, 0, -20));
    EXPECT_EQ(mesh.positions[7], Vector3(0, 5, 20));
    EXPECT_FLOAT_EQ(field.SampleHeight(0, 10), 7.5f);     // half way from the peak to the ridge
    EXPECT_FLOAT_EQ(field.SampleHeight(-50, -50), 0.0f);  // off the edge: the border's height
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        Vector3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                c = mesh.positions[mesh.indices[t + 2]];
        // The cross product of two edges points up only if the triangle is wound that way round; a
        // single flipped triangle gives a negative y here.
        EXPECT_GT(Vector3::Cross(b - a, c - a).y, 0.0f);
    }
}

TEST_F(TerrainMeshTest, SeededHillsAreTheSameForTheSameSeed)
{
    HeightField a = HeightField::Generate(33, {100, 10, 100}, 7);
    HeightField b = HeightField::Generate(33, {100, 10, 100}, 7);
    HeightField other = HeightField::Generate(33, {100, 10, 100}, 8);
    ASSERT_TRUE(a.IsValid());
    EXPECT_EQ(a.heights, b.heights);
    EXPECT_NE(a.heights, other.heights);
    // The two start at the opposite ends of the range, so that any height within 0..1 can move
    // them.
    float low = 1.0f, high = 0.0f;
    for (float h : a.heights) {
        low = std::min(low, h);
        high = std::max(high, h);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_GT(high - low, 0.1f);  // hills, not a flat field
}

TEST_F(TerrainMeshTest, AFieldThatDoesNotFitItsResolutionIsReportedAndDrawnFlat)
{
    LogCapture log;
    GameObject* ground = GameObject::Create("Meadow");
    // The object stays inactive while its fields are filled in, so the terrain is first looked at
    // with its final values, and the warning is expected once SetActive(true) has run.
    ground->SetActive(false);
    auto* terrain = ground->AddComponent<MeshRenderer>();
    terrain->mesh = PrimitiveKind::Terrain;
    terrain->terrainResolution = 4;
    terrain->terrainHeights = {0.5f, 0.5f, 0.5f};
    ground->SetActive(true);
    EXPECT_TRUE(log.Contains("MeshRenderer on 'Meadow': terrainHeights has 3 values but terrainResolution 4 "
                             "needs 16; the terrain is drawn flat"));
    auto mesh = terrain->SharedMesh();
    // The mesh keeps its 4 x 4 vertices although three heights were given; just their y falls back
    // to 0.
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->positions.size(), 16u);
    for (const Vector3& p : mesh->positions) EXPECT_EQ(p.y, 0.0f);
}

}  // namespace
