#pragma once

#include "engine/scene/ListedComponent.h"

namespace Orvane {

class Camera;
class DrawList;

/// Something that every camera with its object's layer draws.
class Renderer : public ListedComponent<Renderer> {
public:
    static void Describe(TypeBuilder<Renderer>& rType);

    /// A renderer draws over those of lower order.
    int SortingOrder = 0;

    virtual void Draw(DrawList& rList, const Camera& rCamera) = 0;
};

} // namespace Orvane
