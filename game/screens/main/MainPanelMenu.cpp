/*
 * Builds the side menu from one constant table, opens and closes it, and runs its entries.
 * FillMenu adds the cells in table order, so the index that a clicked cell reports is also the
 * index of its action in MenuEntries.
 */
#include "game/flow/Text.h"
#include "game/flow/sdk/GameSDK.h"
#include "game/screens/common/Popups.h"
#include "game/screens/common/Sound.h"
#include "game/screens/main/MainPanelController.h"
#include "game/screens/main/MainPanelData.h"

namespace Game {
namespace {

struct MenuEntry {
    const char* Icon;
    int CaptionID;
    void (*Act)();
};

// Moving a row moves its icon, caption and action together; nothing else has to be renumbered.
constexpr std::array<MenuEntry, 5> MenuEntries{{
    {"menu-shop", Text::DiamondShop, [] { Popups::Open(ViewName::DiamondExchange); }},
    {"menu-handbook", Text::Handbook, [] { Popups::Open(ViewName::Handbook); }},
    {"menu-ranklist-icon", Text::Leaderboard, [] { Popups::Open(ViewName::Leaderboard); }},
    {"menu-share", Text::Share, [] { GameSDK::Instance().Share(); }},
    {"menu-set", Text::Settings, [] { Popups::Open(ViewName::Settings); }},
}};

} // namespace

void MainPanelController::FillMenu() const {
    // A new list replaces the old one, so filling the menu again does not double its cells.
    MainPanel->MenuList = std::make_shared<ObservableList<MenuIconItem>>();
    for (const MenuEntry& entry : MenuEntries) {
        const auto cell = std::make_shared<MenuIconItem>();
        cell->MenuIconName = entry.Icon;
        cell->MenuTypeName = Text::Get(entry.CaptionID);
        MainPanel->MenuList->Add(cell);
    }
}

void MainPanelController::OnMenu_Clicked() const {
    const bool opens = !MainPanel->MenuPanelIsShow;
    SlideMenu(opens);
    Sound::Play(opens ? Sound::MenuOpen : Sound::MenuClose);
}

void MainPanelController::SlideMenu(bool bOpens) const {
    // One choice of direction serves both tweens, which keeps the slide and the dimming together.
    // The two flags below change at once, without waiting for the tweens to end.
    const auto play = bOpens ? &TweeningAnimation::Play : &TweeningAnimation::PlayBackwards;
    const MainPanelData& animations = MainPanelData::Instance();
    std::invoke(play, *animations.MenuPopupAnim);
    std::invoke(play, *animations.MenuBgToGray);
    MainPanel->MenuPanelIsShow = bOpens;
    MainPanel->IsMenuDamboardViable = bOpens;
}

void MainPanelController::OnMenuCell_Clicked(int nIndex, const EventArg&) const {
    // What an entry opens takes the screen, so the menu goes instead of peeking out from behind it.
    if (MainPanel->MenuPanelIsShow)
        SlideMenu(false);
    IndexToClickEvent(nIndex);
}

void MainPanelController::IndexToClickEvent(int nIndex) {
    Sound::Play(Sound::Open);
    // An index outside the table has played the sound by now, but opens nothing.
    if (ArrayExpand::IsValid(MenuEntries, nIndex))
        MenuEntries[nIndex].Act();
}

} // namespace Game
