#pragma once

#include "core/collections/ObservableList.h"
#include "ui/view/ViewModel.h"

namespace Game {

struct RofCatRow;

/// An entry of the carousel: a planet, or by default a placeholder that keeps the chosen planet in the middle.
struct HandBookStarItem : ViewModel {
    static constexpr int NoStarID = -1;
    static constexpr float SideWidth = 90;
    static constexpr float CentreWidth = 135;

    static void Describe(TypeBuilder<HandBookStarItem>& rType);

    int StarID = NoStarID;
    std::string StarName;
    bool IsRealStar = false;
    /// Whether the player has reached it.
    bool StarActive = false;
    std::string StarIcon = "spacewar_star_1";
    float ItemWidth = SideWidth;
};

struct HandBookCatItem : ViewModel {
    /// The picture of a kind that the player does not know yet.
    static constexpr const char* LockIcon = "unLock";

    static void Describe(TypeBuilder<HandBookCatItem>& rType);

    std::string CatIcon;
    bool CatIsSelected = false;
    const RofCatRow* CatConfig = nullptr;
};

struct HandBookMBViewModel : ViewModel {
    static void Describe(TypeBuilder<HandBookMBViewModel>& rType);

    Notifying<Ptr<ObservableList<HandBookStarItem>>> StarList;
    Notifying<std::string> CurSelectStarName;
    Notifying<Ptr<ObservableList<HandBookCatItem>>> CatList;
    Notifying<std::string> CurSelectCatIcon;
    Notifying<std::string> CurSelectCatName;
    Notifying<std::string> CurSelectCatDesc;
    Notifying<std::string> CurSelectCatProduce;
    Notifying<std::string> CurSelectCatSize;
    /// Written after the details, so that the picture can take its new size.
    Notifying<bool> NativeSizeChanged;
};

} // namespace Game
