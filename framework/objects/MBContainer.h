#pragma once

#include "engine/scene/Component.h"
#include "framework/objects/IMBProxy.h"

namespace Orvane::Framework {

/// Makes an IMBProxy of the class that it names, hands it its named references, and passes its own hooks on to it.
class MBContainer : public Component {
public:
    static constexpr int Order = 80;

    static void Describe(TypeBuilder<MBContainer>& rType);

    /// For a container added by code: hosts that class now, unless it hosts one already.
    void Initialize(std::string rHotfixName, bool bNeedUpdate);

    /// Null before it has woken, or when the class was not found.
    const Ptr<IMBProxy>& MBHotfixObject() const { return mMBHotfixObj; }
    const std::string& ClassName() const { return mClassName; }
    void SetClassName(std::string rClassName) { mClassName = std::move(rClassName); }
    bool NeedUpdate() const { return mNeedUpdate; }
    void SetNeedUpdate(bool bNeedUpdate) { mNeedUpdate = bNeedUpdate; }
    const VelumObjects& Objects() const { return *mObjects; }
    void SetObjects(VelumObjects rObjects) { *mObjects = std::move(rObjects); }

    /// The object of the first reference with that name, if it is a T.
    template <class T>
    Ptr<T> Get(std::string_view rName) const {
        const auto found = std::ranges::find(*mObjects, rName, &VelumObject::Name);
        return found == mObjects->end() ? nullptr : std::dynamic_pointer_cast<T>(found->Object());
    }

    int ExecutionOrder() const override { return Order; }

protected:
    void OnWake() override;
    void OnStart() override { Forward(&IMBProxy::StartProxy); }
    void OnFrame() override;
    void OnDestroy() override;
    void OnEnable() override { Forward(&IMBProxy::OnEnableProxy); }
    void OnDisable() override { Forward(&IMBProxy::OnDisableProxy); }

private:
    void Forward(void (IMBProxy::*rHook)()) const;

    std::string mClassName;
    Ptr<VelumObjects> mObjects = std::make_shared<VelumObjects>();
    bool mNeedUpdate = false;
    Ptr<IMBProxy> mMBHotfixObj;
};

} // namespace Orvane::Framework
