#pragma once

#include "engine/ui/RectTransform.h"

namespace Orvane {

class UiComponent;

/// What something asks of its parent's layout along one axis. A negative figure leaves the answer to others.
struct LayoutSize {
    float Min = -1;
    float Preferred = -1;
    /// Its share of the space left over.
    float Flexible = -1;
};

/// A component with a say in its object's size. For each figure the highest priority counts, then the largest value.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSize Measure(Axis nAxis) const = 0;
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sizes its own object.
class ISelfLayout {
public:
    virtual ~ISelfLayout() = default;
    virtual void FitSelf(Axis nAxis) = 0;
};

/// A component that places its object's children.
class IChildLayout {
public:
    virtual ~IChildLayout() = default;
    virtual void PlaceChildren(Axis nAxis) = 0;
};

/// Lays out again only what has changed: all widths first, then all heights, from the top down.
namespace Layout {

/// The combined answer of the object's enabled elements; no figure is negative.
LayoutSize Measure(const SceneObject& rObject, Axis nAxis);

/// Queues the layout that depends on the object; costs nothing when none does.
void MarkDirty(SceneObject& rObject);
/// Has the component told before and after the next pass.
void Announce(UiComponent& rComponent);

/// Runs what is queued; does nothing during a pass.
void Flush();
/// Lays out the object and everything below it now.
void Rebuild(SceneObject& rObject);
bool IsRebuilding();

} // namespace Layout
} // namespace Orvane
