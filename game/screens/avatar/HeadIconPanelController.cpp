/*
 * Fills the avatar picker and passes on the player's choice. Initialisation builds one cell for
 * each avatar, and a click turns the cell's index back into the sprite name, sends it as an event
 * and closes the panel. The Describe functions publish the members that the view binds to.
 */
#include "game/screens/avatar/HeadIconPanelController.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/screens/common/Avatar.h"

namespace Game {

void HeadIconListItem::Describe(TypeBuilder<HeadIconListItem>& rType) {
    using Self = HeadIconListItem;
    rType.Mark(Bindable)
        .Property("HeadIcon", &Self::HeadIcon, Bindable)
        .Property("HeadIconIdText", &Self::HeadIconIdText, Bindable);
}

void HeadIconPanelViewModel::Describe(TypeBuilder<HeadIconPanelViewModel>& rType) {
    using Self = HeadIconPanelViewModel;
    rType.Mark(Bindable)
        .Property("HeadIconList", &Self::HeadIconList, Bindable)
        .Property("TitleName", &Self::TitleName, Bindable);
}

void HeadIconPanelController::Describe(TypeBuilder<HeadIconPanelController>& rType) {
    using Self = HeadIconPanelController;
    rType.Field("HeadIconPanel", &Self::HeadIconPanel, GameBindingAttribute{"HeadIconPanel"})
        .Method("OnHeadIcon_Clicked", &Self::OnHeadIcon_Clicked, Bindable)
        .Method("OnBg_Clicked", &Self::OnBg_Clicked, Bindable);
}

Task<> HeadIconPanelController::OnInitialize() {
    co_await ViewController::OnInitialize();
    HeadIconPanel->HeadIconList = std::make_shared<ObservableList<HeadIconListItem>>();
    // Cells are added in index order, from headIcon0 to headIcon19, so a cell's position is also
    // its avatar number. The click handler relies on that.
    for (int index = 0; index < Avatar::Count; ++index) {
        const auto cell = std::make_shared<HeadIconListItem>();
        cell->HeadIcon = Avatar::NameOf(index);
        HeadIconPanel->HeadIconList->Add(cell);
    }
    // One refresh after the loop covers all the new cells.
    HeadIconPanel->HeadIconList->Refresh();
}

void HeadIconPanelController::OnHeadIcon_Clicked(int nIndex, const EventArg&) const {
    // Carries the sprite name, not the index.
    EventManager::Instance().Distribute(GameEvent::CHANGE_PLAYER_HEAD_ICON, Avatar::NameOf(nIndex));
    CloseSelf();
}

} // namespace Game
