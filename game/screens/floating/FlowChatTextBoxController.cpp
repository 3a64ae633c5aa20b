/*
 * Runs a loop of showing, hiding and waiting. ShowChat picks a random cat and puts up its phrase;
 * OnUpdate then moves the bubble with the cat until its time is up or the tutorial dims the stage.
 * After that WaitTime sleeps and calls ShowChat again. mIsShow tells the two halves apart, and one
 * wait at a time keeps the loop going.
 */
#include "game/screens/floating/FlowChatTextBoxController.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Wait.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/tables/Parameter.h"
#include "game/screens/common/Lookup.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageInputListener.h"
#include "game/world/stage/StageRoot.h"
#include "game/world/tutorial/GameNavigation.h"

namespace Game {
namespace {

/// The wait when there is no cat to speak.
constexpr int RetrySeconds = 10;

/// The tutorial's overlay would cut a bubble at the edge of its hole, and the tutorial's tip speaks then.
bool IsStageDimmed() {
    // HasInstance comes first, so Instance is not asked for while there is no navigation object.
    return GameNavigation::HasInstance() && GameNavigation::Instance().IsDimming();
}

} // namespace

void FlowChatTextViewModel::Describe(TypeBuilder<FlowChatTextViewModel>& rType) {
    using Self = FlowChatTextViewModel;
    rType.Mark(Bindable)
        .Property("ChatText", &Self::ChatText, Bindable)
        .Property("IsShow", &Self::IsShow, Bindable)
        .Property("Pos", &Self::Pos, Bindable);
}

void FlowChatTextBoxController::Describe(TypeBuilder<FlowChatTextBoxController>& rType) {
    rType.Field("FlowText", &FlowChatTextBoxController::FlowText, GameBindingAttribute{"FlowChatTextBox"});
}

Task<> FlowChatTextBoxController::OnInitialize() {
    co_await ViewController::OnInitialize();
    // The bubble belongs to the stage, so it goes just behind the main panel and over the floating gold.
    View.lock()->SceneObject->SetSiblingIndex(1);
    FlowText->IsShow = false;
    ShowChat();
}

void FlowChatTextBoxController::OnUpdate() {
    if (!mIsShow) {
        HideChat();
    } else if (nShowTime > SHOW_TIME_SCALE || IsStageDimmed()) {
        // HideChat clears mIsShow, so the next update takes the first branch. Without that, this
        // branch would start another wait on every frame, and several loops would run side by
        // side.
        HideChat();
        WaitTime(ValueOf(Parameter::ChatBubbleSeconds));
    } else {
        FlowText->Pos = StageRoot::Instance().GetOneCatsPosFromStageForChat(nRandomCatIndex);
        // The limit must be passed, not just reached: with frames of 0.5 seconds the total is 3.0
        // after six updates, 3.5 after the seventh, and the eighth hides the bubble.
        nShowTime += Time::Delta();
        LendBubbleToSpeaker();
    }
}

void FlowChatTextBoxController::LendBubbleToSpeaker() const {
    const StageRoot::CatList& cats = StageRoot::Instance().CatObjs();
    // The index was drawn when the bubble appeared. The list may be shorter by now or the slot
    // empty, and then the bubble is covered with no sprite.
    const bool isSpeaking = nRandomCatIndex < std::ssize(cats) && cats[nRandomCatIndex];
    StageInputListener::Instance().Cover(Bubble(), isSpeaking ? cats[nRandomCatIndex]->Sprite : nullptr);
}

Handle<RectTransform> FlowChatTextBoxController::Bubble() const {
    return View.lock()->SceneObject->Find("Speaker/Bubble")->GetComponent<RectTransform>();
}

void FlowChatTextBoxController::ShowChat() {
    const StageRoot& stage = StageRoot::Instance();
    const RofCatRow* speaker = nullptr;
    if (stage.GetCurCatsNumber() > 0 && !IsStageDimmed()) {
        nRandomCatIndex = stage.GetRandomCatIndex();
        const int catID = stage.GetCatIDByIndex(nRandomCatIndex);
        Log::Info("{0}", catID);
        speaker = Lookup::CatRow(catID);
    }
    // Three cases end here: no cats, a dimmed stage, and an ID without a table row. mIsShow stays
    // false, and the retry keeps the loop alive.
    if (!speaker) {
        WaitTime(RetrySeconds);
        return;
    }
    FlowText->ChatText = speaker->PetPhrase();
    FlowText->IsShow = true;
    mIsShow = true;
}

void FlowChatTextBoxController::HideChat() {
    StageInputListener::Instance().Uncover(Bubble());
    nShowTime = 0;
    FlowText->IsShow = false;
    nRandomCatIndex = 0;
    mIsShow = false;
}

Task<> FlowChatTextBoxController::WaitTime(int nSeconds) {
    co_await Wait::Seconds(static_cast<float>(nSeconds));
    ShowChat();
}

} // namespace Game
