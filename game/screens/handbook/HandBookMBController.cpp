/*
 * Keeps a full list of planets padded with placeholders and shows a window of seven around the
 * chosen one. Choosing a planet moves the window, rebuilds the list of its cats and selects the
 * first; choosing a cat fills in the details. OnInitialize must build the padded list before it
 * selects the current planet, because the window is cut from that list. Taps on placeholders,
 * locked planets and unknown cats leave the selection alone.
 */
#include "game/screens/handbook/HandBookMBController.h"

#include "engine/base/Utf8.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/flow/sdk/GameSDK.h"
#include "game/flow/tables/RofManager.h"
#include "game/screens/common/Popups.h"
#include "game/world/Player.h"

namespace Game {
namespace {

/// The carousel shows this many entries on either side of the chosen one.
constexpr int SideCount = 3;
// At least SideCount are needed, or the window around the last planet would run off the end of the
// list.
constexpr int TrailingPlaceholders = 6;

Ptr<HandBookStarItem> MakeStar(int nPlanetID, int nCurrentPlanetID) {
    const RofPlanetRow& planet = Deref(RofManager::Instance().RofPlanetTable().GetDataByID(nPlanetID));
    auto star = std::make_shared<HandBookStarItem>();
    star->StarID = nPlanetID;
    star->StarName = planet.Name();
    star->IsRealStar = true;
    // Planets open in order of their IDs: with planet 3 as the current one, 1 to 3 are active and
    // 4 is locked.
    star->StarActive = nPlanetID <= nCurrentPlanetID;
    star->StarIcon = planet.Pic;
    return star;
}

std::string SizeText(const RofCatRow& rCat) {
    // Decoded first so that substr takes one whole character and not one byte of a longer one. An
    // empty unit gives an empty string, not an error.
    const std::u32string unit = Utf8::Decode(Text::Get(Text::SizeUnit));
    return LogicUtilTool::UnitConversion(rCat.size) + " " + Utf8::Encode(unit.substr(0, 1));
}

} // namespace

void HandBookMBController::Describe(TypeBuilder<HandBookMBController>& rType) {
    using Self = HandBookMBController;
    rType.Field("HandBook", &Self::HandBook, GameBindingAttribute{"HandBook"})
        .Method("OnStarListView_Selected", &Self::OnStarListView_Selected, Bindable)
        .Method("OnCatListView_Selected", &Self::OnCatListView_Selected, Bindable)
        .Method("OnBtnShare_Clicked", &Self::OnBtnShare_Clicked, Bindable)
        .Method("OnBtnClose_Clicked", &Self::OnBtnClose_Clicked, Bindable);
}

Task<> HandBookMBController::OnInitialize() {
    co_await ViewController::OnInitialize();
    const StageManager& world = Player::Instance().StageMgr;
    // These put the first planet at index 3, so its window runs from 0 to 6.
    AddPlaceholders(SideCount);
    for (const Planet& planet : world.Planets)
        mStarDataList.push_back(MakeStar(planet.PlanetID, world.CurPlanetID()));
    AddPlaceholders(TrailingPlaceholders);
    BuildDisplayStarList(IndexOfStar(world.CurPlanetID()));
    SetCurSelectedStar(world.CurPlanetID());
}

void HandBookMBController::AddPlaceholders(int nCount) {
    for (int added = 0; added < nCount; ++added)
        mStarDataList.push_back(std::make_shared<HandBookStarItem>());
}

int HandBookMBController::IndexOfStar(int nStarID) const {
    return ArrayExpand::FindIndex(mStarDataList,
                                  [nStarID](const Ptr<HandBookStarItem>& rStar) { return rStar->StarID == nStarID; });
}

void HandBookMBController::BuildDisplayStarList(int nIndex) {
    // Stores the new index and stops if it is the old one. The starting value 0 is a placeholder's
    // position, so the first real planet is never skipped.
    if (std::exchange(mCurSelectStarIndex, nIndex) == nIndex)
        return;
    const auto shown = std::make_shared<ObservableList<HandBookStarItem>>();
    for (int index = nIndex - SideCount; index <= nIndex + SideCount; ++index) {
        // The index must be that of a planet. With -1 from IndexOfStar the window would start at
        // -4, and at() would throw.
        const Ptr<HandBookStarItem>& star = mStarDataList.at(index);
        // The entries are shared with mStarDataList and keep their width between windows, so all
        // seven are set again each time.
        star->ItemWidth = index == nIndex ? HandBookStarItem::CentreWidth : HandBookStarItem::SideWidth;
        shown->Add(star);
    }
    HandBook->CurSelectStarName = mStarDataList.at(nIndex)->StarName;
    HandBook->StarList = shown;
}

void HandBookMBController::SetCurSelectedStar(int nCurStarID) {
    const Planet& planet = Deref(Player::Instance().StageMgr.GetPlanetByID(nCurStarID));
    const int knownCount = planet.GetCatsTypeNum();
    HandBook->CatList = std::make_shared<ObservableList<HandBookCatItem>>();
    for (const RofCatRow* cat : planet.GetAllCatsInConfig()) {
        const int position = HandBook->CatList->Count();
        // The known kinds are taken to be the first ones in the configuration: with a count of 3,
        // positions 0 to 2 show their pictures and position 3 onwards the lock.
        const bool isKnown = position < knownCount;
        const auto cell = std::make_shared<HandBookCatItem>();
        cell->CatConfig = cat;
        // The lock icon doubles as the mark of an unknown cat, which OnCatListView_Selected tests,
        // so a known cat must not use it as its picture.
        cell->CatIcon = isKnown ? cat->Pic : HandBookCatItem::LockIcon;
        cell->CatIsSelected = isKnown && position == 0;
        HandBook->CatList->Add(cell);
    }
    HandBook->CatList->Refresh();
    SetCurSelectedCat(0);
}

void HandBookMBController::SetCurSelectedCat(int nCurCatIndex) {
    mCurSelectCatIndex = nCurCatIndex;
    // Without cats there is nothing to describe, and the details keep their former values.
    if (!HandBook->CatList.Get() || HandBook->CatList->Count() == 0)
        return;
    const RofCatRow& cat = *HandBook->CatList->Get(mCurSelectCatIndex)->CatConfig;
    HandBook->CurSelectCatName = cat.Name();
    HandBook->CurSelectCatIcon = cat.Pic;
    HandBook->CurSelectCatDesc = cat.PetPhrase();
    HandBook->CurSelectCatProduce = LogicUtilTool::UnitConversion(cat.Pps);
    HandBook->CurSelectCatSize = SizeText(cat);
    HandBook->NativeSizeChanged = true;
}

// The index counts within the seven shown entries, not within mStarDataList, so the entry's StarID
// is used to find its place in the full list.
void HandBookMBController::OnStarListView_Selected(int nIndex, const EventArg&) {
    const Ptr<HandBookStarItem> star = HandBook->StarList->Get(nIndex);
    // Placeholders are ruled out before the lock is tested, since they stand for no planet that
    // could be locked.
    if (star->StarID == HandBookStarItem::NoStarID)
        return;
    if (!star->StarActive)
        return Popups::ShowToast(Text::Get(Text::PlanetLocked));
    // Choosing the planet already in the centre skips the rebuilding of the carousel, but the cat
    // list is still made anew and returns to its first cat.
    BuildDisplayStarList(IndexOfStar(star->StarID));
    SetCurSelectedStar(star->StarID);
}

void HandBookMBController::OnCatListView_Selected(int nIndex, const EventArg&) {
    ObservableList<HandBookCatItem>& cells = Deref(HandBook->CatList.Get());
    const Ptr<HandBookCatItem> chosen = cells.Get(nIndex);
    if (chosen->CatIcon == HandBookCatItem::LockIcon)
        return Popups::ShowToast(Text::Get(Text::CatUnknown));
    SetCurSelectedCat(nIndex);
    for (const Ptr<HandBookCatItem>& cell : cells)
        cell->CatIsSelected = cell == chosen;
    cells.Refresh();
}

void HandBookMBController::OnBtnShare_Clicked() const {
    GameSDK::Instance().Share();
}

} // namespace Game
