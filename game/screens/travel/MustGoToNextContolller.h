#pragma once

#include "ui/view/ViewController.h"

namespace Game {

struct MustGoToNextViewModel : ViewModel {
    static void Describe(TypeBuilder<MustGoToNextViewModel>& rType);

    Notifying<std::string> TitleText;
    Notifying<std::string> CatIconPath;
    Notifying<std::string> InforText;
    Notifying<std::string> BtnText;
};

/// Shows the top cat of a complete planet. Its only button starts the flight to the next one.
class MustGoToNextContolller : public ViewController {
public:
    static void Describe(TypeBuilder<MustGoToNextContolller>& rType);

    Ptr<Game::MustGoToNextViewModel> MustGoToNextViewModel;

private:
    Task<> OnInitialize() override;
    void OnMoveToNextBtn_Clicked() const;
};

} // namespace Game
