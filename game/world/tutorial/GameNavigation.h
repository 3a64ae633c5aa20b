#pragma once

#include "core/TSceneSingleton.h"
#include "engine/base/Maths.h"
#include "engine/task/Task.h"
#include "ui/GameNamespace.h"

#include <string>
#include <vector>

namespace Orvane {
class Animator;
class Label;
class RectTransform;
namespace Framework {
struct EventArg;
}
namespace UI {
class UIRoot;
}
} // namespace Orvane

namespace Game {

enum class GNSTriggerType;
struct GameNavigationStep;
struct GNSEvent;
class StageCatObject;

/// The tutorial: an overlay that dims all but the thing to touch next, and walks the saved step through
/// GameNavigationConfig as the game's events come in. Screens ask it which features are open.
class GameNavigation : public TSceneSingleton<GameNavigation> {
public:
    static void Describe(TypeBuilder<GameNavigation>& rType);

    /// Takes up the saved step, which then waits for its trigger.
    void Initialize();

    static bool IsUnlockCatteryHome();
    static bool IsUnlockTechnology();
    static bool IsUnlockSpeedUp();
    static bool IsUnlockTurtable();
    static bool IsUnlockCosmos();
    /// Whether any step is left.
    static bool CheckIsInGuide();
    /// Whether the overlay dims the screen now, round a hole or wholly.
    bool IsDimming() const;

    /// The dimmed area: four strips round the hole.
    Handle<RectTransform> Mask;
    Handle<RectTransform> Left;
    Handle<RectTransform> Right;
    Handle<RectTransform> Top;
    Handle<RectTransform> Bottom;
    Handle<RectTransform> FocusRim;
    /// The pointing hand, a child of the rim.
    Handle<RectTransform> FocusArray;
    Handle<Animator> FocusArrayAnim;
    Handle<RectTransform> TipsRoot;
    Handle<Label> TipsText;
    /// The cats that the present step holds in place.
    std::vector<Handle<StageCatObject>> Cats;
    /// An announcement for each feature, and the effect that goes with all of them.
    Handle<Animator> UnlockCatteryHome;
    Handle<Animator> UnlockTechnology;
    Handle<Animator> UnlockSpeedUp;
    Handle<Animator> UnlockTurtable;
    Handle<Animator> UnlockCosmos;
    Handle<Animator> Unlock;
    /// Not used.
    float SecondTime = 0;

private:
    void OnStart() override;
    void OnFixedStep() override;

    void OnViewOpened(const EventArg& rArg);
    void OnViewClosed(const EventArg& rArg);
    /// For an event with the ID of a cat or a technology at that argument.
    template <GNSTriggerType Type, int Argument = 0>
    void OnID(const EventArg& rArg);
    void OnEvent(const GNSEvent& rEvent);
    void DoTrigger();
    void DoNextStep();
    void HoldCats();
    void ReleaseCats();

    /// Puts the step's hole on its button, if it has one. False while that button is not there.
    bool FollowButton() const;
    /// In the overlay's space.
    Rect ToOverlay(const Rect& rScreen) const;
    /// Where the step's hole goes: round its button, or at its fixed place, grown and moved where that would cut off
    /// a cat that the step holds, or its badge.
    Rect HoleOf(const GameNavigationStep& rStep) const;
    void DoTriggerSetting();
    void Focus(Vec3 rPosition, Vec2 rSize) const;
    void HideOverlay() const;
    void Announce();
    Task<> DoAnimator(Handle<Animator> rAnimator, std::string rState);
    Task<> DoUnlockAnimator() const;

    Handle<UIRoot> mRoot;
    bool mInitialize = false;
    /// Whether the current step has started.
    bool mIsTrigger = false;
    /// Null when the tutorial is over.
    GameNavigationStep* mCurrentStep = nullptr;
};

} // namespace Game
