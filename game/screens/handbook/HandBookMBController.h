#pragma once

#include "game/screens/common/PopupController.h"
#include "game/screens/handbook/HandBookMBViewModel.h"

namespace Game {

/// The cat handbook: a carousel of the planets, the kinds of the chosen one, and the details of the chosen kind.
class HandBookMBController : public PopupController {
public:
    static void Describe(TypeBuilder<HandBookMBController>& rType);

    Ptr<HandBookMBViewModel> HandBook;

private:
    Task<> OnInitialize() override;
    void AddPlaceholders(int nCount);
    /// The position in mStarDataList; -1 when there is none.
    int IndexOfStar(int nStarID) const;

    /// Centres the carousel on that position of mStarDataList.
    void BuildDisplayStarList(int nIndex);
    void SetCurSelectedStar(int nCurStarID);
    void SetCurSelectedCat(int nCurCatIndex);

    void OnStarListView_Selected(int nIndex, const EventArg& rEventArg);
    void OnCatListView_Selected(int nIndex, const EventArg& rEventArg);
    void OnBtnShare_Clicked() const;
    void OnBtnClose_Clicked() const { CloseWithSound(); }

    /// Every entry of the carousel, shown or not.
    std::vector<Ptr<HandBookStarItem>> mStarDataList;
    int mCurSelectStarIndex = 0;
    int mCurSelectCatIndex = 0;
};

} // namespace Game
