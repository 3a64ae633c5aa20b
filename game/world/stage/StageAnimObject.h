#pragma once

#include "core/pool/GameObjectPool.h"
#include "engine/base/Maths.h"
#include "engine/task/Task.h"
#include "ui/GameNamespace.h"

#include <functional>
#include <optional>

namespace Orvane {
class Template;
}

namespace Game {

/// One short effect of the stage. Each play takes a clone of its template from a pool, and gives it back when the
/// clone's animator has played the effect's state.
class StageAnimObject : public Object {
public:
    using Callback = std::function<void()>;
    using CloneCallback = std::function<void(SceneObject&)>;

    StageAnimObject(std::string rBundleName, std::string rAssetName, std::string rAnimName,
                    Handle<SceneObject> rParent);

    Task<> Initialize();

    // Any callback may be empty. rSetupObject runs before the state starts, and rCompleted once the clone is pooled.

    void AsyncSpawnAnim(Vec3 rPosition, Callback rCompleted = nullptr);
    /// rAnimCompleted runs between the state's end and the clone's return.
    Task<> AsyncSpawnAnim(Vec3 rPosition, CloneCallback rSetupObject, Callback rCompleted,
                          CloneCallback rAnimCompleted);
    /// rTimeCallback runs that many seconds after the start, even when the state is shorter.
    Task<> AsyncSpawnAnimTime(Vec3 rPosition, CloneCallback rSetupObject, float fTimeLength,
                              CloneCallback rTimeCallback, Callback rCompleted);

    std::string AssetName;
    std::string AssetBundleName;
    std::string AnimName;
    Handle<SceneObject> Parent;
    std::optional<GameObjectPool> Pool;

private:
    Handle<SceneObject> Begin(Vec3 rPosition, const CloneCallback& rSetupObject);
    void End(const Handle<SceneObject>& rClone, const Callback& rCompleted);

    Ptr<Template> mTemplate;
};

} // namespace Game
