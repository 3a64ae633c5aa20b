/*
 * Decides whether an event starts or completes a tutorial step: the event's type must match first,
 * then Meets compares the one value that matters for that type.
 */
#include "game/world/tutorial/GameNavigationStep.h"

namespace Game {
namespace {

bool Meets(const GNSEvent& rEvent, int nCatID, const std::string& rViewName, int& nClicksLeft, int nTechID) {
    switch (rEvent.Type) {
    case GNSTriggerType::OpenView:
    case GNSTriggerType::CloseView: return rEvent.ViewName == rViewName;
    case GNSTriggerType::UnlockCat:
    case GNSTriggerType::BuyCat: return rEvent.ID == nCatID;
    case GNSTriggerType::UnlockCatDelay: return rEvent.ID >= nCatID;
    // Only clicks on the right cat count down, and the count is kept in the step. From 2, the
    // first click leaves 1 and fails; the second reaches 0 and succeeds.
    case GNSTriggerType::ClickCat: return rEvent.ID == nCatID && --nClicksLeft <= 0;
    case GNSTriggerType::UnlockTechnology: return rEvent.ID == nTechID;
    case GNSTriggerType::None: break;
    }
    return false;
}

} // namespace

bool GameNavigationStep::IsStartedBy(const GNSEvent& rEvent) {
    return rEvent.Type == TriggerType && Meets(rEvent, TriggerCatId, TriggerViewName, TriggerClickCount, TriggerTechId);
}

// UnlockCatDelay can start a step but never complete one, so it is ruled out before the cast.
bool GameNavigationStep::IsCompletedBy(const GNSEvent& rEvent) {
    // The two enumerations number the events alike.
    return rEvent.Type != GNSTriggerType::UnlockCatDelay && static_cast<GNSNextStepType>(rEvent.Type) == NextStepType &&
           Meets(rEvent, NextStepCatId, NextStepViewName, NextStepClickCount, NextStepTechId);
}

} // namespace Game
