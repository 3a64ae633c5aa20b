#pragma once

#include "game/screens/common/PopupController.h"
#include "game/screens/technology/TechnologyPanelMBViewModel.h"

namespace Game {

/// Lists the technologies that the player owns or may acquire. The rows are made anew after each tap, and do not follow
/// the gold in between.
class TechnologyPanelMBController : public PopupController {
public:
    static void Describe(TypeBuilder<TechnologyPanelMBController>& rType);

    Ptr<TechnologyPanelMBViewModel> TechnologyPanelMB;

private:
    Task<> OnInitialize() override;
    void RefreshPanel() const;
    void AddRow(const RofTechLevelRow& rLevel, TechState nState, std::string rDescription) const;
    static void SetTechItemState(TechState nState, TechnologyItemViewModel& rItem);

    void OnListItemBtn_Clicked(int nIndex, const EventArg& rEventArg) const;
    void OnCloseBtn_Clicked() const { CloseWithSound(); }
};

} // namespace Game
