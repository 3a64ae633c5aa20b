/*
 * Publishes the members of the handbook's view models under string names, so that bindings can
 * reach them by name. Each Describe marks its type and then ties every listed name to a member
 * pointer; no value is set here.
 */
#include "game/screens/handbook/HandBookMBViewModel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

void HandBookStarItem::Describe(TypeBuilder<HandBookStarItem>& rType) {
    using Self = HandBookStarItem;
    // StarID and StarName are left out, so they stay plain C++ state that this table does not
    // offer to bindings.
    rType.Mark(Bindable)
        .Property("IsRealStar", &Self::IsRealStar, Bindable)
        .Property("StarActive", &Self::StarActive, Bindable)
        .Property("StarIcon", &Self::StarIcon, Bindable)
        .Property("ItemWidth", &Self::ItemWidth, Bindable);
}

void HandBookCatItem::Describe(TypeBuilder<HandBookCatItem>& rType) {
    using Self = HandBookCatItem;
    rType.Mark(Bindable)
        .Property("CatIcon", &Self::CatIcon, Bindable)
        .Property("CatIsSelected", &Self::CatIsSelected, Bindable);
}

void HandBookMBViewModel::Describe(TypeBuilder<HandBookMBViewModel>& rType) {
    using Self = HandBookMBViewModel;
    // The compiler checks the member pointer but not the string, so a renamed string breaks its
    // bindings without a build error.
    rType.Mark(Bindable)
        .Property("StarList", &Self::StarList, Bindable)
        .Property("CurSelectStarName", &Self::CurSelectStarName, Bindable)
        .Property("CatList", &Self::CatList, Bindable)
        .Property("CurSelectCatIcon", &Self::CurSelectCatIcon, Bindable)
        .Property("CurSelectCatName", &Self::CurSelectCatName, Bindable)
        .Property("CurSelectCatDesc", &Self::CurSelectCatDesc, Bindable)
        .Property("CurSelectCatProduce", &Self::CurSelectCatProduce, Bindable)
        .Property("CurSelectCatSize", &Self::CurSelectCatSize, Bindable)
        .Property("NativeSizeChanged", &Self::NativeSizeChanged, Bindable);
}

} // namespace Game
