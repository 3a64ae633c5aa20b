#pragma once

#include "engine/base/Maths.h"
#include "engine/scene/Handle.h"
#include "ui/GameNamespace.h"

#include <string>
#include <vector>

namespace Orvane {
class SceneObject;
}

namespace Game {

/// What a step announces.
enum class GNSType { Normal, UnlockCatterHome, UnlockTechnology, UnlockSpeedUp, UnlockTurtable, UnlockCosmos };

/// What starts a step. None starts it as soon as the one before is complete.
enum class GNSTriggerType { None, UnlockCat, UnlockCatDelay, OpenView, CloseView, BuyCat, ClickCat, UnlockTechnology };

/// What completes a step. None waits for its announcement to end, and DirectNext for nothing.
enum class GNSNextStepType {
    None,
    UnlockCat,
    UnlockCatDelay,
    OpenView,
    CloseView,
    BuyCat,
    ClickCat,
    UnlockTechnology,
    DirectNext
};

/// Something that happened in the game, with the cat or technology, or the view, that it happened to.
struct GNSEvent {
    GNSTriggerType Type = GNSTriggerType::None;
    int ID = 0;
    std::string ViewName = {};
};

/// One step of the tutorial. Places and sizes are the overlay's, except those of the cats.
struct GameNavigationStep {
    /// Whether the event meets the step's trigger, or its completion. A matching click counts down the clicks asked
    /// for.
    bool IsStartedBy(const GNSEvent& rEvent);
    bool IsCompletedBy(const GNSEvent& rEvent);

    GNSType Type = GNSType::Normal;

    /// With a path, the hole follows that button.
    std::string FocusButtonPath = {};
    Handle<SceneObject> FocusButton = {};
    Vec3 FocusPosition{0};
    /// Zero: no hole.
    Vec2 FocusSize{0};
    /// The hand's place in the hole; zero hides it.
    Vec3 FocusOffset{0};
    std::string FocusArrayAnim = {};

    /// Where the stage's first cats are held.
    std::vector<Vec3> CatPositions = {};
    Vec3 CatDragMoveLimit{1};

    Vec3 TipsPosition{0};
    std::string TipsText = {};
    /// 0: no tip.
    int TipsTextID = 0;

    GNSTriggerType TriggerType = GNSTriggerType::None;
    int TriggerCatId = 0;
    std::string TriggerViewName = {};
    int TriggerClickCount = 0;
    int TriggerTechId = 0;

    GNSNextStepType NextStepType = GNSNextStepType::None;
    int NextStepCatId = 0;
    std::string NextStepViewName = {};
    int NextStepClickCount = 0;
    int NextStepTechId = 0;

    /// A pop-up to open on completion.
    std::string PostOpenView = {};
    /// When set, completion closes the newest pop-up, whatever its name.
    std::string PostCloseView = {};
};

} // namespace Game
