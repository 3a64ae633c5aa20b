#pragma once

#include "engine/render/Sprite.h"
#include "ui/view/ViewController.h"

namespace Game {

struct RocketlaunchPanelViewModel : ViewModel {
    static void Describe(TypeBuilder<RocketlaunchPanelViewModel>& rType);

    Ptr<Sprite> BgAnimSprite1;
    Ptr<Sprite> BgAnimSprite2;
    Ptr<Sprite> BgAnimSprite3;
    std::string TitleText;
    std::string PlanetIconPath;
    std::string PLanetName;
    std::string FlauntText;
    std::string EnterIntoText;
    bool IsCatDropDownShow = false;
    Ptr<Sprite> MapIconPath;
    std::string CatIconPatn;
    Vec3 RocketPosition{0};
};

/// The flight to the next planet as a view of its own, which moves nobody. The game shows the main panel's instead.
class RocketlaunchPanelController : public ViewController {
public:
    static void Describe(TypeBuilder<RocketlaunchPanelController>& rType);

    Ptr<Game::RocketlaunchPanelViewModel> RocketlaunchPanelViewModel;

private:
    Task<> OnInitialize() override;
    void OnFlauntBtn_Clicked() const {}
    void OnEnterIntoBtn_Clicked() const;
};

} // namespace Game
