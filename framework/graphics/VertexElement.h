#pragma once

#include "engine/render/Mesh.h"
#include "framework/graphics/VertexListPool.h"

namespace Orvane::Framework {

/// The lists that a layout writes its mesh into. The first three are equally long; Indices holds triangles.
class VertexElement {
public:
    VertexElement() = default;
    /// The lists are a layout's output, not its state: a copy of a layout starts with empty ones of its own.
    VertexElement(const VertexElement&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is assigned.
    VertexElement& operator=(const VertexElement&) { return *this; }

    void Clear() const;
    void AddVert(Vec3 rPosition, Color32 rColor, Vec2 rUV0) const;
    void AddTriangle(int nIndex0, int nIndex1, int nIndex2) const;
    /// Two triangles over the four vertices from that index on.
    void AddQuadTriangles(int nFirst) const;
    int VertexCount() const { return static_cast<int>(Deref(Vertices).size()); }

    void SetMeshVertices(Mesh& rMesh) const;
    void SetMeshIndices(Mesh& rMesh) const { rMesh.Indices = Deref(Indices); }
    /// Gives the lists back; using it afterwards throws NullError.
    void Free();

    Ptr<std::vector<Vec3>> Vertices = VertexListPool<Vec3>::Alloc();
    Ptr<std::vector<Vec2>> UVs = VertexListPool<Vec2>::Alloc();
    Ptr<std::vector<Color32>> Colors = VertexListPool<Color32>::Alloc();
    Ptr<std::vector<int>> Indices = VertexListPool<int>::Alloc();
};

} // namespace Orvane::Framework
