/*
 * Prepares a view of the next planet: fixed texts first, then three background frames, then the
 * planet's own pictures and name. Loading may suspend the coroutine several times, so the view
 * model fills up in steps rather than at once. The enter button resets the displayed planet and
 * closes the view.
 */
#include "game/screens/travel/RocketlaunchPanelController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/Text.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/common/SpaceFrame.h"

namespace Game {

void RocketlaunchPanelViewModel::Describe(TypeBuilder<RocketlaunchPanelViewModel>& rType) {
    using Self = RocketlaunchPanelViewModel;
    rType.Mark(Bindable)
        .Property("BgAnimSprite1", &Self::BgAnimSprite1, Bindable)
        .Property("BgAnimSprite2", &Self::BgAnimSprite2, Bindable)
        .Property("BgAnimSprite3", &Self::BgAnimSprite3, Bindable)
        .Property("TitleText", &Self::TitleText, Bindable)
        .Property("PlanetIconPath", &Self::PlanetIconPath, Bindable)
        .Property("PLanetName", &Self::PLanetName, Bindable)
        .Property("FlauntText", &Self::FlauntText, Bindable)
        .Property("EnterIntoText", &Self::EnterIntoText, Bindable)
        .Property("IsCatDropDownShow", &Self::IsCatDropDownShow, Bindable)
        .Property("MapIconPath", &Self::MapIconPath, Bindable)
        .Property("CatIconPatn", &Self::CatIconPatn, Bindable)
        .Property("RocketPosition", &Self::RocketPosition, Bindable);
}

void RocketlaunchPanelController::Describe(TypeBuilder<RocketlaunchPanelController>& rType) {
    using Self = RocketlaunchPanelController;
    rType
        .Field("RocketlaunchPanelViewModel", &Self::RocketlaunchPanelViewModel,
               GameBindingAttribute{"RocketlaunchPanel"})
        .Method("OnFlauntBtn_Clicked", &Self::OnFlauntBtn_Clicked, Bindable)
        .Method("OnEnterIntoBtn_Clicked", &Self::OnEnterIntoBtn_Clicked, Bindable);
}

Task<> RocketlaunchPanelController::OnInitialize() {
    co_await ViewController::OnInitialize();
    // The member has the same name as its type and hides it inside the class, so the type needs
    // the Game:: prefix.
    Game::RocketlaunchPanelViewModel& panel = *RocketlaunchPanelViewModel;
    panel.TitleText = Text::Get(Text::NewPlanetTitle);
    panel.FlauntText = Text::Get(Text::Share);
    panel.EnterIntoText = Text::Get(Text::EnterPlanet);
    panel.BgAnimSprite1 = co_await LoadSpaceFrame(1);
    panel.BgAnimSprite2 = co_await LoadSpaceFrame(2);
    panel.BgAnimSprite3 = co_await LoadSpaceFrame(3);

    const RofPlanetRow* next = Lookup::PlanetAfter(Player::Instance().CurrentDisplayPlanetID);
    // Without a next planet the texts and background stay as set, and the planet, cat and map
    // fields keep their empty defaults.
    if (!next)
        co_return;
    panel.PlanetIconPath = next->Pic;
    // Planet names lie at consecutive text numbers, so planet 3 has its name at PlanetNameBase +
    // 3.
    panel.PLanetName = Text::Get(Text::PlanetNameBase + next->ID);
    // Level index 1 is the first cat of that planet, for example ID 10301 on planet 3.
    panel.CatIconPatn = Lookup::CatOf(next->ID, 1).Pic;
    panel.MapIconPath = co_await StageAssets::LoadPicture(Lookup::HomeMapOf(next->ID).Bg);
}

void RocketlaunchPanelController::OnEnterIntoBtn_Clicked() const {
    Player::Instance().ResetDisplayPlanet();
    CloseSelf();
}

} // namespace Game
