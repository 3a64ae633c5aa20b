#pragma once

#include "ui/view/ViewController.h"

namespace Orvane {
class RectTransform;
}

namespace Game {

struct FlowChatTextViewModel : ViewModel {
    static void Describe(TypeBuilder<FlowChatTextViewModel>& rType);

    Notifying<std::string> ChatText;
    Notifying<bool> IsShow;
    /// The top left corner of the speaking cat, in the dynamic root.
    Notifying<Vec3> Pos;
};

/// Now and then gives a cat on the stage a speech bubble, which follows it about.
class FlowChatTextBoxController : public ViewController {
public:
    /// The seconds for which a bubble stays.
    static constexpr int SHOW_TIME_SCALE = 3;

    static void Describe(TypeBuilder<FlowChatTextBoxController>& rType);

    Ptr<FlowChatTextViewModel> FlowText;

private:
    Task<> OnInitialize() override;
    void OnUpdate() override;
    void ShowChat();
    void HideChat();
    /// A press on the bubble goes to the cat that speaks, never to one behind the bubble.
    void LendBubbleToSpeaker() const;
    Handle<RectTransform> Bubble() const;
    /// Shows the next bubble after that long.
    Task<> WaitTime(int nSeconds);

    float nShowTime = 0;
    /// The speaker's place among the stage's cats.
    int nRandomCatIndex = 0;
    bool mIsShow = false;
};

} // namespace Game
