/*
 * Hosts one object of a class chosen by name and relays the component's hooks to it. OnWake
 * resolves the name, constructs the object and hands it the owner and the shared reference list;
 * until that succeeds, Forward drops the hooks. OnDestroy relays its hook first, then empties the
 * list and lets go of the object.
 */
#include "framework/objects/MBContainer.h"

#include "core/reflect/ReflectionAssist.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/TypeResolveManager.h"

namespace Orvane::Framework {

void MBContainer::Describe(TypeBuilder<MBContainer>& rType) {
    rType.Property("ClassName", &MBContainer::mClassName)
        .Property("NeedUpdate", &MBContainer::mNeedUpdate)
        .Property("Objects", &MBContainer::Objects, &MBContainer::SetObjects);
}

void MBContainer::Initialize(std::string rHotfixName, bool bNeedUpdate) {
    mClassName = std::move(rHotfixName);
    mNeedUpdate = bNeedUpdate;
    // A container that woke with an empty class name was skipped by OnWake, so the hosting happens
    // here. If it hosts already, only the two fields change.
    OnWake();
}

void MBContainer::OnWake() {
    if (mMBHotfixObj || mClassName.empty())
        return;
    const Type* type = TypeResolveManager::Instance().GetType(mClassName);
    const auto hosted =
        type ? std::dynamic_pointer_cast<IMBProxy>(Core::ReflectionAssist::Construct(*type).AsObject()) : nullptr;
    // Also reached when the class exists but is not an IMBProxy.
    if (!hosted)
        return Log::Error("Cannot find class {0}.", mClassName);
    // Stored before AwakeProxy, so that the object can be reached through its container while it
    // wakes, and a nested OnWake makes no second one.
    mMBHotfixObj = hosted;
    hosted->AwakeProxy(Owner(), mObjects);
}

void MBContainer::OnFrame() {
    if (mNeedUpdate)
        Forward(&IMBProxy::UpdateProxy);
}

void MBContainer::OnDestroy() {
    Guarded([this] { Forward(&IMBProxy::OnDestroyProxy); });
    mObjects->clear();
    mMBHotfixObj = nullptr;
}

void MBContainer::Forward(void (IMBProxy::*rHook)()) const {
    // The copy keeps the hosted object alive while it destroys its own scene object.
    if (const Ptr<IMBProxy> hosted = mMBHotfixObj)
        std::invoke(rHook, *hosted);
}

} // namespace Orvane::Framework
