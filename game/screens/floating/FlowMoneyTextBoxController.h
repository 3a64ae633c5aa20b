#pragma once

#include "core/pool/GameObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "ui/view/TGameMB.h"
#include "ui/view/ViewController.h"

namespace Game {

struct FlowMoneyTextBoxViewModel : ViewModel {
    static void Describe(TypeBuilder<FlowMoneyTextBoxViewModel>& rType);

    std::string Value;
};

struct FlowMoneyTextBoxData : TGameMB<FlowMoneyTextBoxData> {
    static void Describe(TypeBuilder<FlowMoneyTextBoxData>& rType);

    /// What each floating text is a clone of.
    Handle<Orvane::SceneObject> FlowBox;
    /// Idle texts wait under it, and float beside it.
    Handle<RectTransform> Pool;
};

/// Floats an amount over each drop of gold on the stage. The amounts are for show: production alone pays.
class FlowMoneyTextBoxController : public ViewController {
public:
    static void Describe(TypeBuilder<FlowMoneyTextBoxController>& rType);

    Ptr<FlowMoneyTextBoxViewModel> FlowText;
    Ptr<GameObjectPool> FlowMoneyPool;

private:
    Task<> OnInitialize() override;
    void OnEventStageSpawnGold(const EventArg& rEventArg) const;
    static Routine WaitForCollect(Ptr<GameObjectPool> rPool, Handle<SceneObject> rText);
};

} // namespace Game
