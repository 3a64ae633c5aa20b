#pragma once

#include "core/collections/ObservableListBase.h"
#include "ui/view/ViewModel.h"

namespace Game::Core {

/// The items of a bound list property: an ObservableList, seen live, or a copy of any other list.
class BoundList {
public:
    /// None is an empty list; anything else that is no list throws TypeError.
    explicit BoundList(const Value& rList);

    int Count() const;
    /// Null when the index is out of range or the item is no view model.
    Ptr<ViewModel> ItemAt(int nIndex) const;

private:
    Ptr<ObservableListBase> mObservable;
    std::vector<Value> mCopy;
};

} // namespace Game::Core
