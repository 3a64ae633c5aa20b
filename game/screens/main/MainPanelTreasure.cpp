#include "game/screens/common/Popups.h"
#include "game/screens/main/MainPanelController.h"
#include "game/world/Player.h"

namespace Game {
namespace {

constexpr std::chrono::minutes TimeBetweenBoxes{2};

} // namespace

void MainPanelController::UpdateTreasureBox() const {
    // The box's pop-up clears this when it gives its prize.
    bool& isWaiting = Player::Instance().IsTreasureBoxShouldShow;
    // The box is never due later than one spell from now, or a wall clock set back would hold it back as long.
    const Time::LocalTime now = Time::LocalNow();
    if (MainPanel->TimeCountForBox > now + TimeBetweenBoxes)
        MainPanel->TimeCountForBox = now + TimeBetweenBoxes;
    if (now >= MainPanel->TimeCountForBox && !MainPanel->IsTimeOut) {
        MainPanel->BoxIsActive = true;
        MainPanel->IsTimeOut = true;
        isWaiting = true;
    }
    if (MainPanel->BoxIsActive && !isWaiting) {
        PutTreasureBoxAway();
        ++MainPanel->OpenBoxCount;
    }
}

void MainPanelController::PutTreasureBoxAway() const {
    MainPanel->BoxIsActive = false;
    MainPanel->IsTimeOut = false;
    MainPanel->TimeCountForBox = Time::LocalNow() + TimeBetweenBoxes;
}

void MainPanelController::OnBoxBtn_Clicked() const {
    Popups::Open(ViewName::TreasureBox);
}

} // namespace Game
