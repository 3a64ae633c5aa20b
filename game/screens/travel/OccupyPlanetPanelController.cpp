/*
 * Fills a popup's three texts once, during initialisation, and serves its two buttons. Setting off
 * sends SHOW_STAR_ANIM and closes the popup, while the other button closes it with a sound and
 * asks for no flight. The planet that is named follows the one on display.
 */
#include "game/screens/travel/OccupyPlanetPanelController.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/flow/tables/Parameter.h"
#include "game/screens/common/Lookup.h"

namespace Game {

void OccupyPlanetPanelViewModel::Describe(TypeBuilder<OccupyPlanetPanelViewModel>& rType) {
    using Self = OccupyPlanetPanelViewModel;
    rType.Mark(Bindable)
        .Property("OccupyPanelTitleName", &Self::OccupyPanelTitleName, Bindable)
        .Property("OccupyPanelInfor", &Self::OccupyPanelInfor, Bindable)
        .Property("OccupyPanelBtnStr", &Self::OccupyPanelBtnStr, Bindable);
}

void OccupyPlanetPanelController::Describe(TypeBuilder<OccupyPlanetPanelController>& rType) {
    using Self = OccupyPlanetPanelController;
    rType.Field("OccupyPlanetPanel", &Self::OccupyPlanetPanel, GameBindingAttribute{"OccupyPlanetPanel"})
        .Method("OnGoToNextPlanetBtn_Clicked", &Self::OnGoToNextPlanetBtn_Clicked, Bindable)
        .Method("OnCloseBtn_Clicked", &Self::OnCloseBtn_Clicked, Bindable);
}

Task<> OccupyPlanetPanelController::OnInitialize() {
    co_await ViewController::OnInitialize();
    OccupyPlanetPanel->OccupyPanelTitleName = Text::Get(Text::PlanetOccupiedTitle);
    const RofPlanetRow* next = Lookup::PlanetAfter(Player::Instance().CurrentDisplayPlanetID);
    // The pointer is tested first because there may be no next planet. An ID equal to PlanetCount
    // still passes: with a count of 6, planet 6 is named and planet 7 is not. Otherwise this text
    // stays empty, while the title and button are filled all the same.
    if (next && next->ID <= ValueOf(Parameter::PlanetCount))
        OccupyPlanetPanel->OccupyPanelInfor = Text::Format(Text::NextPlanetIs, next->Name());
    OccupyPlanetPanel->OccupyPanelBtnStr = Text::Get(Text::SetOff);
}

void OccupyPlanetPanelController::OnGoToNextPlanetBtn_Clicked() const {
    Sound::Play(Sound::Open);
    EventManager::Instance().Distribute(GameEvent::SHOW_STAR_ANIM, true);
    CloseSelf();
}

} // namespace Game
