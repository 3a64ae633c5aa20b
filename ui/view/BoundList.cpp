/*
 * Lets a view read a bound list in one way, whether it is a plain list, whose elements are taken
 * at construction, or an observable one, which is asked anew on each call.
 */
#include "ui/view/BoundList.h"

namespace Game::Core {

BoundList::BoundList(const Value& rList) {
    if (!rList.IsNone() && rList.GetType().Kind == TypeKind::List)
        mCopy = rList.GetType().ElementsOf(rList);
    else
        mObservable = rList.As<Ptr<ObservableListBase>>();
}

int BoundList::Count() const {
    return mObservable ? mObservable->Count() : static_cast<int>(mCopy.size());
}

Ptr<ViewModel> BoundList::ItemAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= Count())
        return nullptr;
    const Value item = mObservable ? mObservable->GetObject(nIndex) : mCopy[nIndex];
    // An item that is not a ViewModel gives null, like an index out of range.
    return std::dynamic_pointer_cast<ViewModel>(item.AsObject());
}

} // namespace Game::Core
