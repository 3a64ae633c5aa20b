#pragma once

#include "engine/scene/Component.h"

namespace Orvane::Core {

/// Base of a component whose per-frame work a tool can also run on a template, outside any playing scene.
class TEditorUpdateMB : public Component {
public:
    /// Does nothing on a component that is in play, which the frame loop updates.
    void OnEditorUpdate() {
        if (!IsAwake())
            UpdateCustom();
    }

protected:
    virtual void UpdateCustom() {}
    virtual void AwakeCustom() {}
    virtual void DestroyCustom() {}

private:
    void OnWake() final { AwakeCustom(); }
    void OnFrame() final { UpdateCustom(); }
    void OnDestroy() final { DestroyCustom(); }
};

} // namespace Orvane::Core
