/*
 * Fills its view once, during initialisation, with the picture and name of the current planet's
 * last cat, and then waits for the one button. The click handler closes the view and sends
 * SHOW_STAR_ANIM, so what comes next is up to the listeners of that event.
 */
#include "game/screens/travel/MustGoToNextContolller.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/screens/common/Lookup.h"
#include "game/screens/common/Sound.h"

namespace Game {

void MustGoToNextViewModel::Describe(TypeBuilder<MustGoToNextViewModel>& rType) {
    using Self = MustGoToNextViewModel;
    rType.Mark(Bindable)
        .Property("TitleText", &Self::TitleText, Bindable)
        .Property("CatIconPath", &Self::CatIconPath, Bindable)
        .Property("InforText", &Self::InforText, Bindable)
        .Property("BtnText", &Self::BtnText, Bindable);
}

void MustGoToNextContolller::Describe(TypeBuilder<MustGoToNextContolller>& rType) {
    using Self = MustGoToNextContolller;
    rType.Field("MustGoToNextViewModel", &Self::MustGoToNextViewModel, GameBindingAttribute{"MustGoToNext"})
        .Method("OnMoveToNextBtn_Clicked", &Self::OnMoveToNextBtn_Clicked, Bindable);
}

Task<> MustGoToNextContolller::OnInitialize() {
    co_await ViewController::OnInitialize();
    MustGoToNextViewModel->TitleText = Text::Get(Text::TipsTitle);
    // Level index 25 picks the planet's last cat: on planet 2 that is ID 10000 + 2 * 100 + 25 =
    // 10225. The planet comes from StageMgr here, not from CurrentDisplayPlanetID as in the other
    // travel views.
    const RofCatRow& topCat = Lookup::CatOf(Player::Instance().StageMgr.CurPlanetID(), CatID::kTopIndex);
    MustGoToNextViewModel->CatIconPath = topCat.Pic;
    MustGoToNextViewModel->InforText = Text::Format(Text::PlanetComplete, topCat.Name());
    MustGoToNextViewModel->BtnText = Text::Get(Text::LetsGo);
}

void MustGoToNextContolller::OnMoveToNextBtn_Clicked() const {
    Sound::Play(Sound::Open);
    CloseSelf();
    EventManager::Instance().Distribute(GameEvent::SHOW_STAR_ANIM, true);
}

} // namespace Game
