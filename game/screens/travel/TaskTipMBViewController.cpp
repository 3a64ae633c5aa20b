/*
 * Looks up, once during initialisation, which cat the unlock condition of the next planet asks
 * for, and puts its name into the tip. The confirm button just closes the view.
 */
#include "game/screens/travel/TaskTipMBViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/flow/Text.h"
#include "game/screens/common/Lookup.h"

namespace Game {

void TaskTipMBViewModel::Describe(TypeBuilder<TaskTipMBViewModel>& rType) {
    using Self = TaskTipMBViewModel;
    rType.Mark(Bindable)
        .Property("TitleName", &Self::TitleName, Bindable)
        .Property("TaskInfor", &Self::TaskInfor, Bindable)
        .Property("BtnText", &Self::BtnText, Bindable);
}

void TaskTipMBViewController::Describe(TypeBuilder<TaskTipMBViewController>& rType) {
    using Self = TaskTipMBViewController;
    rType.Field("TaskTipMB", &Self::TaskTipMB, GameBindingAttribute{"TaskTipMB"})
        .Method("OnConfirmBtn_Clocked", &Self::OnConfirmBtn_Clocked, Bindable);
}

Task<> TaskTipMBViewController::OnInitialize() {
    co_await ViewController::OnInitialize();
    const RofPlanetRow* next = Lookup::PlanetAfter(Player::Instance().CurrentDisplayPlanetID);
    // With no next planet there is no condition to read, so all three texts stay empty.
    if (!next)
        co_return;
    // The condition is parsed for a cat ID; the name comes from that cat's row, which has to
    // exist.
    const RofCatRow& wanted = Deref(Lookup::CatRow(next->ParseUnLockCondition().CatID));
    TaskTipMB->TitleName = Text::Get(Text::TipsTitle);
    TaskTipMB->TaskInfor = Text::Format(Text::PlanetTask, wanted.Name());
    TaskTipMB->BtnText = Text::Get(Text::Ok);
}

} // namespace Game
