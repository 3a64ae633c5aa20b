#include "ui/view/ViewModel.h"

#include "engine/reflect/Type.h"

namespace Game::Core {

Event<std::string>& ViewModel::PropChangedHandler() {
    // Not in the constructor, where the object's own type is not known yet; until now nobody could have been told.
    if (!std::exchange(mArePropertiesLinked, true)) {
        for (const Member* property : GetType().Members(MemberKind::Property)) {
            if (auto* cell = static_cast<NotifyingBase*>(property->CellOf(*this))) {
                cell->mOwner = this;
                cell->mProperty = property;
            }
        }
    }
    return mPropChangedHandler;
}

} // namespace Game::Core
