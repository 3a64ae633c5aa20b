/*
 * Declares a pop-up about a cat and the view model behind it: the model holds what is shown, and
 * the controller holds the model and answers the buttons.
 */
#pragma once

#include "game/screens/common/PopupController.h"

namespace Game {

struct NewCatSharePanelMBViewModel : ViewModel {
    static void Describe(TypeBuilder<NewCatSharePanelMBViewModel>& rType);

    Notifying<std::string> CatNameText;
    Notifying<std::string> CatDescriptionText;
    Notifying<std::string> CatIconPath;
    Notifying<std::string> ShareText;
};

/// A plainer forerunner of SharePanelController. Nothing opens or fills it.
class NewCatSharePanelMBController : public PopupController {
public:
    static void Describe(TypeBuilder<NewCatSharePanelMBController>& rType);

    Ptr<NewCatSharePanelMBViewModel> NewCatSharePanelMB;

private:
    // The closing and its sound both come from PopupController.
    void OnCloseBtn_Clicked() const { CloseWithSound(); }
    void OnShareBtn_Clicked() const;
};

} // namespace Game
