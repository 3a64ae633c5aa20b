/*
 * Checks how a DrawList turns meshes and paints into batches: which meshes share one, which are
 * dropped, and how clipping and snapping change the vertices. The fixture opens the list over an
 * area of 100 by 100 units at 2 pixels per unit. AddSquare then appends squares of 10 units, and
 * the tests read the finished batches back.
 */
#include "engine/render/DrawList.h"
#include "engine/base/Errors.h"

#include <glm/ext/matrix_transform.hpp>
#include <gmock/gmock.h>

namespace Orvane {
namespace {

using testing::ElementsAre;

struct DrawListTest : testing::Test {
    DrawListTest() { List.Begin({{0, 0}, {100, 100}}, 2); }

    // The mesh stays at the origin and the matrix moves it, so a list that ignored the transform
    // would pile up all squares in one place.
    void AddSquare(Vec2 rCorner, const Paint& rPaint) {
        Mesh mesh;
        mesh.AddQuad({{0, 0}, {10, 10}}, {{0, 0}, {1, 1}});
        List.Append(mesh, glm::translate(Mat4(1), Vec3(rCorner, 0)), rPaint);
    }

    // Gives one picture per batch in list order, which shows both how many batches there are and
    // what lies over what.
    std::vector<Ptr<Texture>> Pictures() const {
        std::vector<Ptr<Texture>> pictures;
        for (const Batch& batch : List.Batches())
            pictures.push_back(batch.Picture);
        return pictures;
    }

    DrawList List;
    // Both textures are a single pixel; they count as different only because they are separate
    // objects.
    Ptr<Texture> Panel = std::make_shared<Texture>(1, 1);
    Ptr<Texture> Letters = std::make_shared<Texture>(1, 1);
};

TEST_F(DrawListTest, AMeshJoinsAnEarlierBatchUnlessThatWouldHideIt) {
    for (const float x : {0.0f, 20.0f, 40.0f}) {
        // The panel at 20 may join the first batch although letters came in between, since those
        // cover only 0 to 10.
        AddSquare({x, 0}, {Panel});
        AddSquare({x, 0}, {Letters});
    }
    EXPECT_THAT(Pictures(), ElementsAre(Panel, Letters));
    // This square covers 25 to 35 across and overlaps the letters at 20 to 30. In the first batch
    // it would end up beneath them, so it needs a third.
    AddSquare({25, 5}, {Panel});
    EXPECT_THAT(Pictures(), ElementsAre(Panel, Letters, Panel));
}

TEST_F(DrawListTest, OnlyMaterialsThatDrawDifferentlySplitABatch) {
    const auto grey = std::make_shared<Material>(Shader::Find(Shader::GrayName));
    // Copied before the keyword is set, so the copy keeps it off and draws just like the default
    // material.
    const auto switchedOff = std::make_shared<Material>(*grey);
    grey->SetKeyword(Shader::GrayKeyword, true);
    AddSquare({0, 0}, {Panel});
    AddSquare({0, 0}, {Panel, switchedOff});
    EXPECT_EQ(List.Batches().size(), 1u);
    AddSquare({0, 0}, {Panel, grey});
    EXPECT_EQ(List.Batches().size(), 2u);
}

TEST_F(DrawListTest, WhatCannotBeSeenIsLeftOut) {
    // The square begins at 100, exactly where the area ends, so they share an edge but no surface.
    AddSquare({100, 0}, {Panel});
    AddSquare({0, 0}, {.Picture = Panel, .Tint = Color::Clear});
    AddSquare({0, 0}, {.Picture = Panel, .Clip = Rect{{50, 50}, {10, 10}}});
    EXPECT_TRUE(List.Batches().empty());
}

TEST_F(DrawListTest, ClippingCutsTrianglesAndTheirTextureCoordinates) {
    // The clip spans 2 to 6 across and -5 to 3 upwards. The square begins at 0, so a piece 4 wide
    // and 3 high is left.
    AddSquare({0, 0}, {.Picture = Panel, .Clip = Rect{{2, -5}, {4, 8}}});
    const std::vector<Vertex>& vertices = List.Batches()[0].Triangles;
    float area = 0;
    for (size_t first = 0; first < vertices.size(); first += 3) {
        const Vec3 corner = vertices[first].Position;
        // Half the length of the cross product is a triangle's area. The sum holds however the
        // clipped piece is divided, provided that no triangles overlap.
        area +=
            glm::length(glm::cross(vertices[first + 1].Position - corner, vertices[first + 2].Position - corner)) / 2;
    }
    EXPECT_NEAR(area, 4 * 3, 1e-4);
    for (const Vertex& vertex : vertices) {
        EXPECT_TRUE((Rect{{1.999f, 0}, {4.002f, 3.001f}}.Contains(vertex.Position)));
        // The square is 10 units wide and its coordinates run from 0 to 1, so a cut at x = 2 must
        // give 0.2.
        EXPECT_NEAR(glm::distance(vertex.Uv * 10.0f, Vec2(vertex.Position)), 0, 1e-4);
    }
}

TEST_F(DrawListTest, SnappingMovesTheOriginToAPixelCorner) {
    AddSquare({3.4f, 7.1f}, {.Picture = Panel, .SnapToPixels = true});
    // At 2 pixels per unit, 3.4 is pixel 6.8 and rounds to 7, which is 3.5 units; 7.1 is pixel
    // 14.2 and rounds to 14, which is 7.
    EXPECT_NEAR(glm::distance(List.Batches()[0].Triangles[0].Position, Vec3(3.5f, 7, 0)), 0, 1e-5);
}

TEST_F(DrawListTest, AnIndexWithoutAVertexIsRefused) {
    Mesh mesh;
    mesh.AddQuad({{0, 0}, {10, 10}}, {});
    // The quad has the vertices 0 to 3, so only index 4 is out of range. Append has to notice it,
    // not AddTriangle.
    mesh.AddTriangle(2, 3, 4);
    EXPECT_THROW(List.Append(mesh, Mat4(1), {}), ArgumentError);
}

} // namespace
} // namespace Orvane
