#pragma once

#include "engine/reflect/Object.h"

namespace Orvane {

/// What scene objects and components have in common: they can be destroyed while handles to them remain.
class SceneNode : public Object {
public:
    SceneNode() = default;
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;
    ~SceneNode() override { MarkDestroyed(); }

    bool IsDestroyed() const { return !*mIsAlive; }

protected:
    void MarkDestroyed() { *mIsAlive = false; }

private:
    template <class T>
    friend class Handle;

    Ptr<bool> mIsAlive = std::make_shared<bool>(true);
};

} // namespace Orvane
