#pragma once

#include "ui/reel/ReelScroller.h"

namespace Orvane::UI {

/// Catches the drags on a cell, passes them on to the list, and then tells a callback with its own object.
class ScrollRectOnDrag : public Component, public IDragHandler {
public:
    using Callback = std::function<void(const Handle<SceneObject>&)>;

    static void Describe(TypeBuilder<ScrollRectOnDrag>& rType);

    void OnBeginDrag(const PointerEvent& rEvent) override {
        Pass(&IDragHandler::OnBeginDrag, rEvent, OnBeginDragHandler);
    }
    void OnDrag(const PointerEvent& rEvent) override { Pass(&IDragHandler::OnDrag, rEvent, OnDragHandler); }
    void OnEndDrag(const PointerEvent& rEvent) override { Pass(&IDragHandler::OnEndDrag, rEvent, OnEndDragHandler); }

    Handle<ReelScroller> ScrollRect;
    Callback OnDragHandler;
    Callback OnBeginDragHandler;
    Callback OnEndDragHandler;

private:
    void Pass(void (IDragHandler::*rHook)(const PointerEvent&), const PointerEvent& rEvent,
              const Callback& rThen) const;
};

} // namespace Orvane::UI
