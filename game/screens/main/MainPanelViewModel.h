#pragma once

#include "core/collections/ObservableList.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "ui/view/ViewModel.h"

#include <array>

namespace Game {

/// One cell of the side menu.
struct MenuIconItem : ViewModel {
    static void Describe(TypeBuilder<MenuIconItem>& rType);

    std::string MenuIconName;
    std::string MenuTypeName;
};

/// All that the main panel shows. A "scene" is a map of the displayed planet, and has a tab.
struct MainPanelViewModel : ViewModel {
    static constexpr int TabCount = 5;
    using TabFlags = std::array<Notifying<bool>*, TabCount>;

    static void Describe(TypeBuilder<MainPanelViewModel>& rType);

    /// The flags that each tab has, by tab index.
    TabFlags FullMarks();
    TabFlags ActiveFlags();
    TabFlags NewMarks();
    /// The first tab has none.
    std::array<Notifying<bool>*, TabCount - 1> LockedMarks();

    // The player

    Notifying<std::string> PlayerID;
    Notifying<std::string> PlayerName;
    Notifying<std::string> PlayerAvatar;
    Notifying<std::string> DiamondAmountText;
    /// The best cat's level, as "7/25"; "25/25" with the planet's last cat.
    Notifying<std::string> CatAmountText;
    Notifying<std::string> GoldAmountText;
    Notifying<std::string> ProductionPerSecondText;
    Notifying<bool> IsSpeedX3Display;
    Notifying<std::string> SpeedX3Time;
    Notifying<bool> IsSpeedX5Display;
    Notifying<std::string> SpeedX5Time;

    // The feature buttons

    Notifying<std::string> TurnTableName;
    Notifying<std::string> UniverseBtnName;
    Notifying<std::string> CatteryBtnName;
    Notifying<std::string> SpeedUpBtnName;
    Notifying<std::string> TechnologyBtnName;
    Notifying<bool> IsUnlockTech;
    Notifying<bool> IsUnlockCatteryHome;
    Notifying<bool> IsUnlockSpeedUp;
    Notifying<bool> IsUnlockTurtable;
    Notifying<bool> IsUnlockCosmos;
    Notifying<bool> ReturnBtnIsActive;

    // The side menu

    /// True once the tutorial is over.
    Notifying<bool> IsDisplayMoreMenuButton;
    Notifying<bool> MenuPanelIsShow;
    /// The dimming board behind it.
    Notifying<bool> IsMenuDamboardViable;
    Notifying<Ptr<ObservableList<MenuIconItem>>> MenuList;

    // The treasure box

    Notifying<bool> BoxIsActive;
    /// When it is next due.
    Time::LocalTime TimeCountForBox;
    /// It is due, and waits to be taken or dismissed.
    bool IsTimeOut = false;
    int OpenBoxCount = 0;

    // The map tabs

    Notifying<bool> SceneBtnIsShow;
    Notifying<bool> SceneTabEnable{true};
    Notifying<int> CurrentMapIndex;
    Notifying<bool> IsCurrentPlanet;
    Notifying<bool> IsScene1FullActive;
    Notifying<bool> IsScene2FullActive;
    Notifying<bool> IsScene3FullActive;
    Notifying<bool> IsScene4FullActive;
    Notifying<bool> IsScene5FullActive;
    Notifying<std::string> Scene1Name;
    Notifying<std::string> Scene2Name;
    Notifying<std::string> Scene3Name;
    Notifying<std::string> Scene4Name;
    Notifying<std::string> Scene5Name;
    Notifying<bool> Scene1Active;
    Notifying<bool> Scene2Active;
    Notifying<bool> Scene3Active;
    Notifying<bool> Scene4Active;
    Notifying<bool> Scene5Active;
    Notifying<bool> Scene1IsNew;
    Notifying<bool> Scene2IsNew;
    Notifying<bool> Scene3IsNew;
    Notifying<bool> Scene4IsNew;
    Notifying<bool> Scene5IsNew;
    /// The mark on the first locked map: 1 is on the second tab.
    Notifying<bool> IsDamUnknown1Show;
    Notifying<bool> IsDamUnknown2Show;
    Notifying<bool> IsDamUnknown3Show;
    Notifying<bool> IsDamUnknown4Show;

    // The rocket and the next planet's condition

    Notifying<bool> IsRocketBtnShow;
    Notifying<bool> IsLockCondtionDisplay;
    Notifying<std::string> LockConditionText;
    /// The mark that the condition is met.
    Notifying<bool> IsFishBoneShow;

    // The stars on the way to the universe map and back

    Notifying<bool> IsStarAnimDisplayed;
    Notifying<bool> IsStarAnimDisplayedRevert;
    Notifying<Time::LocalTime> TimeCountForStar1;
    Notifying<Time::LocalTime> TimeCountForStar2;

    // The preview of the next planet

    Notifying<bool> IsStarAnimShow;
    Notifying<bool> IsRocketAnimShow;
    Notifying<bool> IsBGAnimShow;
    Ptr<Sprite> BgAnimSprite1;
    Ptr<Sprite> BgAnimSprite2;
    Ptr<Sprite> BgAnimSprite3;
    std::string TitleText;
    std::string FlauntText;
    std::string EnterIntoText;
    bool IsCatDropDownShow = false;
    Notifying<std::string> PLanetName;
    Notifying<std::string> PlanetIconPath;
    Notifying<std::string> MapIconPath;
    Notifying<std::string> CatIconPath;
};

} // namespace Game
