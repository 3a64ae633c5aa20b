/*
 * Gathers a mesh in pooled lists and copies it out. AddVert grows the three vertex lists together,
 * which is why SetMeshVertices can read them all by one index.
 */
#include "framework/graphics/VertexElement.h"

namespace Orvane::Framework {

void VertexElement::Clear() const {
    Deref(Vertices).clear();
    Deref(UVs).clear();
    Deref(Colors).clear();
    Deref(Indices).clear();
}

void VertexElement::AddVert(Vec3 rPosition, Color32 rColor, Vec2 rUV0) const {
    Deref(Vertices).push_back(rPosition);
    Deref(Colors).push_back(rColor);
    Deref(UVs).push_back(rUV0);
}

void VertexElement::AddTriangle(int nIndex0, int nIndex1, int nIndex2) const {
    for (const int index : {nIndex0, nIndex1, nIndex2})
        Deref(Indices).push_back(index);
}

void VertexElement::AddQuadTriangles(int nFirst) const {
    // With nFirst 4 the triangles are 4, 5, 6 and 6, 7, 4. They share the edge from 4 to 6 and
    // turn the same way, provided the four vertices run around the quad.
    AddTriangle(nFirst, nFirst + 1, nFirst + 2);
    AddTriangle(nFirst + 2, nFirst + 3, nFirst);
}

void VertexElement::SetMeshVertices(Mesh& rMesh) const {
    rMesh.Vertices.clear();
    for (int index = 0; index < VertexCount(); ++index)
        rMesh.Vertices.push_back({(*Vertices)[index], (*UVs)[index], (*Colors)[index]});
}

void VertexElement::Free() {
    // Moving leaves the pointers null, so this object cannot write into lists that the pool hands
    // out again.
    VertexListPool<Vec3>::Free(std::move(Vertices));
    VertexListPool<Vec2>::Free(std::move(UVs));
    VertexListPool<Color32>::Free(std::move(Colors));
    VertexListPool<int>::Free(std::move(Indices));
}

} // namespace Orvane::Framework
