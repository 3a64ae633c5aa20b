#pragma once

#include "core/collections/ObservableList.h"
#include "engine/task/Routine.h"
#include "game/screens/common/PopupController.h"

namespace Game {

struct GoldUnitItem : ViewModel {
    static void Describe(TypeBuilder<GoldUnitItem>& rType);

    /// The unit, and what it is worth.
    std::string GoldUnitText1;
    std::string GoldUnitText2;
};

struct GoldPanelMBViewModel : ViewModel {
    static void Describe(TypeBuilder<GoldPanelMBViewModel>& rType);

    Notifying<std::string> GoldPanelTitleText;
    Notifying<Ptr<ObservableList<GoldUnitItem>>> GoldUnitList;
    /// The row that the list scrolls to.
    Notifying<int> CurDisplayIndex;
};

/// Explains the units of large amounts of gold, starting near that of the player's own.
class GoldPanelMBController : public PopupController {
public:
    static void Describe(TypeBuilder<GoldPanelMBController>& rType);

    Ptr<GoldPanelMBViewModel> GoldPanelMB;

    /// The panel logs the row that it scrolls to after this, as an error, so a run that opens it must allow that.
    static constexpr const char* ShownRowNote = "当前显示的为";

private:
    Task<> OnInitialize() override;
    static Routine ScrollToOwnUnit(Ptr<GoldPanelMBViewModel> rPanel);
};

} // namespace Game
