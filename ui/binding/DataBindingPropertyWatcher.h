#pragma once

#include "core/util/UtilTool.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Object.h"

#include <string>

namespace Orvane::UI {

/// Runs an action when its owner reports a change of one property. It stops watching when it is destroyed.
class DataBindingPropertyWatcher {
public:
    DataBindingPropertyWatcher(Ptr<Object> rPropertyOwner, std::string rPropertyName, std::function<void()> rAction)
        : mPropertyOwner(std::move(rPropertyOwner)), mPropertyName(std::move(rPropertyName)),
          mAction(std::move(rAction)) {}

    DataBindingPropertyWatcher(DataBindingPropertyWatcher&&) = delete;

    /// Adds PropertyChanged to the owner's change event.
    void Watch(Event<std::string>& rPropChangedHandler) {
        mSubscription = Subscription(mPropertyOwner, rPropChangedHandler,
                                     [this](const std::string& rName) { PropertyChanged(rName); });
    }

    void PropertyChanged(const std::string& rPropertyName) const {
        if (rPropertyName == mPropertyName)
            Core::UtilTool::SafeExecute(mAction);
    }

private:
    Ptr<Object> mPropertyOwner;
    std::string mPropertyName;
    std::function<void()> mAction;
    Subscription mSubscription;
};

} // namespace Orvane::UI
