/*
 * Fills a small message box and answers its main button, which either closes the box or also leads
 * to the lucky wheel. Opening sets a first caption; the SHOW_GET_DIAMOND_PANEL event then brings
 * the title, the text and the OnlyTips flag. That flag decides both the caption and what a click
 * does.
 */
#include "game/screens/hint/TurnTableTipMBViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/GameEvent.h"
#include "game/flow/Text.h"
#include "game/screens/common/Popups.h"
#include "game/world/tutorial/GameNavigation.h"

namespace Game {
namespace {

std::string ToWheelCaption() {
    return Text::Get(Text::GoTo) + " " + Text::Get(Text::LuckyWheel);
}

} // namespace

void TurnTableTipMBViewModel::Describe(TypeBuilder<TurnTableTipMBViewModel>& rType) {
    using Self = TurnTableTipMBViewModel;
    rType.Mark(Bindable)
        .Property("TurnTableTipTitle", &Self::TurnTableTipTitle, Bindable)
        .Property("TurnTableTipInfor", &Self::TurnTableTipInfor, Bindable)
        .Property("TurnTableTipBtnText", &Self::TurnTableTipBtnText, Bindable)
        .Property("OnlyTips", &Self::OnlyTips, Bindable);
}

void TurnTableTipMBViewController::Describe(TypeBuilder<TurnTableTipMBViewController>& rType) {
    using Self = TurnTableTipMBViewController;
    rType.Field("TurnTableTipMB", &Self::TurnTableTipMB, GameBindingAttribute{"TurnTableTipMB"})
        .Method("ChangePanleInfor", &Self::ChangePanleInfor, EventAttribute{GameEvent::SHOW_GET_DIAMOND_PANEL})
        .Method("OnTurnTableTipBtn_Clicked", &Self::OnTurnTableTipBtn_Clicked, Bindable)
        .Method("OnCloseBtn_Clicked", &Self::OnCloseBtn_Clicked, Bindable);
}

Task<> TurnTableTipMBViewController::OnInitialize() {
    co_await ViewController::OnInitialize();
    TurnTableTipMB->TurnTableTipBtnText = ToWheelCaption();
}

// The arguments are read by position: title, text, then the flag. Senders must keep this order and
// these types.
void TurnTableTipMBViewController::ChangePanleInfor(const EventArg& rEventArg) {
    TurnTableTipMB->TurnTableTipTitle = rEventArg.Get<std::string>(0);
    TurnTableTipMB->TurnTableTipInfor = rEventArg.Get<std::string>(1);
    TurnTableTipMB->OnlyTips = rEventArg.Get<bool>(2);
    // Reads the flag stored by the line before, so the order matters: moved up, the caption would
    // follow the previous event's flag.
    TurnTableTipMB->TurnTableTipBtnText = TurnTableTipMB->OnlyTips ? Text::Get(Text::Ok) : ToWheelCaption();
}

void TurnTableTipMBViewController::OnTurnTableTipBtn_Clicked() const {
    // Both kinds of box close at the end. While the wheel is locked, the sound still plays but
    // this method does not open the wheel.
    if (!TurnTableTipMB->OnlyTips) {
        Sound::Play(Sound::Open);
        if (GameNavigation::IsUnlockTurtable())
            Popups::Open(ViewName::LuckyWheel);
    }
    CloseSelf();
}

} // namespace Game
