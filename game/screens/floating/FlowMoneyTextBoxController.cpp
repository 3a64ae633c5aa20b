/*
 * Answers each gold drop event with a short-lived text at the place of the drop. OnInitialize
 * builds the pool from the scene's FlowBox and Pool; the event handler takes a text out, places
 * and fills it, and starts a routine that gives it back after its life is over.
 */
#include "game/screens/floating/FlowMoneyTextBoxController.h"

#include "core/async/CoroutineManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"
#include "engine/ui/graphics/Label.h"
#include "game/flow/GameEvent.h"
#include "game/flow/LogicUtilTool.h"
#include "game/world/Player.h"
#include "game/world/stage/StageRoot.h"

namespace Game {
namespace {

// Added to the drop's place in the layer: a drop at (100, 200) gets its text at (110, 240).
constexpr Vec2 OffsetFromDrop{10, 40};
constexpr float LifeSeconds = 1;

} // namespace

void FlowMoneyTextBoxViewModel::Describe(TypeBuilder<FlowMoneyTextBoxViewModel>& rType) {
    using Self = FlowMoneyTextBoxViewModel;
    rType.Mark(Bindable).Property("Value", &Self::Value, Bindable);
}

void FlowMoneyTextBoxData::Describe(TypeBuilder<FlowMoneyTextBoxData>& rType) {
    rType.Field("FlowBox", &FlowMoneyTextBoxData::FlowBox, GameBindingAttribute{"FlowBox"})
        .Field("Pool", &FlowMoneyTextBoxData::Pool, GameBindingAttribute{"Pool"});
}

void FlowMoneyTextBoxController::Describe(TypeBuilder<FlowMoneyTextBoxController>& rType) {
    using Self = FlowMoneyTextBoxController;
    rType.Field("FlowText", &Self::FlowText, GameBindingAttribute{"FlowMoneyTextBox"})
        .Method("OnEventStageSpawnGold", &Self::OnEventStageSpawnGold, EventAttribute{GameEvent::STAGE_SPAWN_GOLD});
}

Task<> FlowMoneyTextBoxController::OnInitialize() {
    co_await ViewController::OnInitialize();
    const FlowMoneyTextBoxData& data = FlowMoneyTextBoxData::Instance();
    FlowMoneyPool = std::make_shared<GameObjectPool>(data.Pool->Owner(), data.FlowBox, 1);
    // The texts belong to the stage, so they pass behind the main panel.
    View.lock()->SceneObject->SetAsFirstSibling();
}

// The event carries the drop's position as argument 0 and the amount as argument 1, a double.
void FlowMoneyTextBoxController::OnEventStageSpawnGold(const EventArg& rEventArg) const {
    // OnInitialize makes the pool only after its first wait, so an event that comes earlier shows
    // nothing.
    if (!FlowMoneyPool)
        return;
    const Handle<SceneObject> layer = FlowMoneyTextBoxData::Instance().Pool->Owner()->Parent();
    const Vec2 drop =
        StageRoot::Instance().TransformChildVectorToUI(rEventArg.Get<Vec3>(0), layer->GetComponent<RectTransform>());
    // Scaled by the player's current ratio: 50 at a ratio of 2 is shown as 100.
    const double amount = rEventArg.Get<double>(1) * Player::Instance().CalcCurRatio();

    const Handle<SceneObject> text = FlowMoneyPool->Alloc();
    text->SetActive(true);
    // The parent is set before the position and scale, since both are relative to it.
    text->SetParent(layer);
    text->SetLocalPosition(Vec3(drop + OffsetFromDrop, 0));
    text->SetLocalScale(Vec3(1));
    text->Find("FlowBoxContent/ValueText")->GetComponent<Label>()->SetText("+" + LogicUtilTool::UnitConversion(amount));
    CoroutineManager::Instance().Start(WaitForCollect(FlowMoneyPool, text));
}

// Static, with the pool passed by value: the routine shares ownership of it, so the text can still
// be returned if the controller has gone.
Routine FlowMoneyTextBoxController::WaitForCollect(Ptr<GameObjectPool> rPool, Handle<SceneObject> rText) {
    co_await Wait::Seconds(LifeSeconds);
    rPool->Free(rText);
}

} // namespace Game
