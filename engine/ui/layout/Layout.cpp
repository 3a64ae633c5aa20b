/*
 * Collects the roots of changed layouts and lays them out together. Marking climbs from the
 * changed object to the topmost one whose layout depends on it; flushing tells the announced
 * components, rebuilds the marked roots in rounds and then tells the same components again. A
 * rebuild walks down the tree once for each axis. The queue that these functions share belongs to
 * the runtime, and it also records whether a pass is running.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/base/Runtime.h"
#include "engine/ui/UiComponent.h"

#include <limits>

namespace Orvane::Layout {
namespace {

/// A layout may dirty another one; layouts that keep doing so go on in the next frame.
constexpr int MostRounds = 8;

struct Queue {
    std::vector<Handle<SceneObject>> Dirty;
    std::vector<Handle<UiComponent>> Announced;
    Handle<SceneObject> Rebuilding;
    bool IsFlushing = false;
};

template <class TInterface, class TVisit>
void ForEachEnabled(const SceneObject& rObject, TVisit rVisit) {
    // The size is read anew each turn, so a visit may add components to the object.
    for (size_t index = 0; index < rObject.ComponentList().size(); ++index) {
        Component& component = *rObject.ComponentList()[index];
        if (auto* found = component.IsEnabled() ? dynamic_cast<TInterface*>(&component) : nullptr)
            rVisit(*found);
    }
}

template <class T>
void AddOnce(std::vector<Handle<T>>& rList, T& rItem) {
    if (std::ranges::find(rList, Handle<T>(&rItem)) == rList.end())
        rList.emplace_back(&rItem);
}

/// One figure of a LayoutSize while the elements' answers come in.
struct Bid {
    // Pairs compare the priority first: 20 at priority 1 beats 50 at priority 0. Without any valid
    // offer the value stays 0.
    void Offer(float fValue, int nPriority) {
        if (fValue >= 0 && std::pair(nPriority, fValue) > std::pair(Priority, Value))
            *this = {fValue, nPriority};
    }

    float Value = 0;
    int Priority = std::numeric_limits<int>::min();
};

// The object fits itself before it places its children, since they are placed within the size this
// gives it.
void Arrange(const SceneObject& rObject, Axis nAxis) {
    ForEachEnabled<ISelfLayout>(rObject, [nAxis](ISelfLayout& rLayout) { rLayout.FitSelf(nAxis); });
    ForEachEnabled<IChildLayout>(rObject, [nAxis](IChildLayout& rLayout) { rLayout.PlaceChildren(nAxis); });
    for (const Handle<SceneObject>& child : rObject.Children())
        if (child && child->IsActiveSelf())
            Arrange(*child, nAxis);
}

void Tell(const std::vector<Handle<UiComponent>>& rComponents, void (UiComponent::*rHook)()) {
    // Checked right before each call, because an earlier hook may have switched this component
    // off.
    for (const Handle<UiComponent>& component : rComponents)
        if (component && component->IsActiveAndEnabled())
            Guarded([&] { (*component.*rHook)(); });
}

} // namespace

LayoutSize Measure(const SceneObject& rObject, Axis nAxis) {
    Bid min, preferred, flexible;
    ForEachEnabled<ILayoutElement>(rObject, [&](const ILayoutElement& rElement) {
        const LayoutSize size = rElement.Measure(nAxis);
        min.Offer(size.Min, rElement.LayoutPriority());
        preferred.Offer(size.Preferred, rElement.LayoutPriority());
        flexible.Offer(size.Flexible, rElement.LayoutPriority());
    });
    // The figures may come from different elements, so a minimum of 80 and a preferred size of 50
    // can meet; the preferred size is then 80.
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

void MarkDirty(SceneObject& rObject) {
    // What is inactive is marked again when it is enabled, and its parent when it is switched off.
    if (!rObject.IsActive())
        return;
    Queue& queue = Runtime::Local<Queue>();
    // Without this, the changes that a rebuild makes below its own root could queue that root
    // again, round after round.
    if (queue.Rebuilding && rObject.IsWithin(*queue.Rebuilding))
        return;
    SceneObject* root = &rObject;
    // The climb ends at the first parent that does not place its children, as the change does not
    // pass beyond it.
    while (root->Parent() && root->Parent()->FindComponent<IChildLayout>())
        root = root->Parent().Get();
    if (root->FindComponent<IChildLayout>() || root->FindComponent<ISelfLayout>())
        AddOnce(queue.Dirty, *root);
}

void Announce(UiComponent& rComponent) {
    AddOnce(Runtime::Local<Queue>().Announced, rComponent);
}

void Flush() {
    Queue& queue = Runtime::Local<Queue>();
    if (IsRebuilding())
        return;
    queue.IsFlushing = true;
    // Taken out before any hook runs, so what is announced during this pass waits for the next.
    const std::vector<Handle<UiComponent>> announced = std::exchange(queue.Announced, {});
    Tell(announced, &UiComponent::OnBeforeLayout);
    // Each round takes the whole list; roots marked meanwhile form the next round instead of
    // growing the list under the loop.
    for (int round = 0; round < MostRounds && !queue.Dirty.empty(); ++round)
        for (const Handle<SceneObject>& root : std::exchange(queue.Dirty, {}))
            if (root && root->IsActive())
                Rebuild(*root);
    Tell(announced, &UiComponent::OnAfterLayout);
    queue.IsFlushing = false;
}

void Rebuild(SceneObject& rObject) {
    Queue& queue = Runtime::Local<Queue>();
    // The outer root is put back afterwards, so a rebuild may start inside another.
    const Handle<SceneObject> outer = std::exchange(queue.Rebuilding, &rObject);
    Guarded([&] {
        // Widths come first for the whole tree because a height can depend on them, as that of a
        // wrapped text does.
        Arrange(rObject, Horizontal);
        Arrange(rObject, Vertical);
    });
    queue.Rebuilding = outer;
}

bool IsRebuilding() {
    const Queue& queue = Runtime::Local<Queue>();
    return queue.IsFlushing || queue.Rebuilding;
}

} // namespace Orvane::Layout
