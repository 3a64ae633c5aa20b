#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace Orvane {

/// A stored tree of objects. It lies outside the scene, so nothing in it ever wakes: clone its root to use it. Handles
/// into it read as empty once the template is gone.
class Template : public Asset {
public:
    explicit Template(const std::string& rName) : mRoot(SceneObject::MakeDetached(rName)) { SetName(rName); }

    Handle<SceneObject> Root() const { return mRoot.get(); }

private:
    Ptr<SceneObject> mRoot;
};

} // namespace Orvane
