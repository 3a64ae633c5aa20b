/*
 * Publishes the menu cell and the main panel's state to the reflection builder under the names
 * that views bind to, and gathers the flags of the tabs into arrays. The controller writes the
 * members, directly or through those arrays, whose elements point at the members themselves, so a
 * write through an element is a write to the bound property. The arrays are built anew on each
 * call and hold no state of their own, but their pointers are good only while the view model
 * lives.
 */
#include "game/screens/main/MainPanelViewModel.h"

#include "engine/reflect/TypeBuilder.h"

namespace Game {

// Both members are plain strings, not Notifying ones; FillMenu therefore sets them before it adds
// the cell to the list.
void MenuIconItem::Describe(TypeBuilder<MenuIconItem>& rType) {
    using Self = MenuIconItem;
    rType.Mark(Bindable)
        .Property("MenuIconName", &Self::MenuIconName, Bindable)
        .Property("MenuTypeName", &Self::MenuTypeName, Bindable);
}

// The names are strings, so renaming a member does not rename its property, and a view that binds
// to the old name depends on the string staying as it is. That holds for odd spellings too, such
// as "PLanetName" and "IsLockCondtionDisplay". TimeCountForBox, IsTimeOut and OpenBoxCount are
// left out: they are working state of the treasure box, and cannot be bound by name.
void MainPanelViewModel::Describe(TypeBuilder<MainPanelViewModel>& rType) {
    using Self = MainPanelViewModel;
    // Not all of these are Notifying: the three sprites, TitleText, FlauntText, EnterIntoText and
    // IsCatDropDownShow are plain members, so assigning to them passes through no Notifying
    // wrapper.
    rType.Mark(Bindable)
        .Property("PlayerID", &Self::PlayerID, Bindable)
        .Property("PlayerName", &Self::PlayerName, Bindable)
        .Property("PlayerAvatar", &Self::PlayerAvatar, Bindable)
        .Property("DiamondAmountText", &Self::DiamondAmountText, Bindable)
        .Property("CatAmountText", &Self::CatAmountText, Bindable)
        .Property("GoldAmountText", &Self::GoldAmountText, Bindable)
        .Property("ProductionPerSecondText", &Self::ProductionPerSecondText, Bindable)
        .Property("IsSpeedX3Display", &Self::IsSpeedX3Display, Bindable)
        .Property("SpeedX3Time", &Self::SpeedX3Time, Bindable)
        .Property("IsSpeedX5Display", &Self::IsSpeedX5Display, Bindable)
        .Property("SpeedX5Time", &Self::SpeedX5Time, Bindable)
        .Property("TurnTableName", &Self::TurnTableName, Bindable)
        .Property("UniverseBtnName", &Self::UniverseBtnName, Bindable)
        .Property("CatteryBtnName", &Self::CatteryBtnName, Bindable)
        .Property("SpeedUpBtnName", &Self::SpeedUpBtnName, Bindable)
        .Property("TechnologyBtnName", &Self::TechnologyBtnName, Bindable)
        .Property("IsUnlockTech", &Self::IsUnlockTech, Bindable)
        .Property("IsUnlockCatteryHome", &Self::IsUnlockCatteryHome, Bindable)
        .Property("IsUnlockSpeedUp", &Self::IsUnlockSpeedUp, Bindable)
        .Property("IsUnlockTurtable", &Self::IsUnlockTurtable, Bindable)
        .Property("IsUnlockCosmos", &Self::IsUnlockCosmos, Bindable)
        .Property("ReturnBtnIsActive", &Self::ReturnBtnIsActive, Bindable)
        .Property("IsDisplayMoreMenuButton", &Self::IsDisplayMoreMenuButton, Bindable)
        .Property("MenuPanelIsShow", &Self::MenuPanelIsShow, Bindable)
        .Property("IsMenuDamboardViable", &Self::IsMenuDamboardViable, Bindable)
        .Property("MenuList", &Self::MenuList, Bindable)
        .Property("BoxIsActive", &Self::BoxIsActive, Bindable)
        .Property("SceneBtnIsShow", &Self::SceneBtnIsShow, Bindable)
        .Property("SceneTabEnable", &Self::SceneTabEnable, Bindable)
        .Property("CurrentMapIndex", &Self::CurrentMapIndex, Bindable)
        .Property("IsCurrentPlanet", &Self::IsCurrentPlanet, Bindable)
        .Property("IsScene1FullActive", &Self::IsScene1FullActive, Bindable)
        .Property("IsScene2FullActive", &Self::IsScene2FullActive, Bindable)
        .Property("IsScene3FullActive", &Self::IsScene3FullActive, Bindable)
        .Property("IsScene4FullActive", &Self::IsScene4FullActive, Bindable)
        .Property("IsScene5FullActive", &Self::IsScene5FullActive, Bindable)
        .Property("Scene1Name", &Self::Scene1Name, Bindable)
        .Property("Scene2Name", &Self::Scene2Name, Bindable)
        .Property("Scene3Name", &Self::Scene3Name, Bindable)
        .Property("Scene4Name", &Self::Scene4Name, Bindable)
        .Property("Scene5Name", &Self::Scene5Name, Bindable)
        .Property("Scene1Active", &Self::Scene1Active, Bindable)
        .Property("Scene2Active", &Self::Scene2Active, Bindable)
        .Property("Scene3Active", &Self::Scene3Active, Bindable)
        .Property("Scene4Active", &Self::Scene4Active, Bindable)
        .Property("Scene5Active", &Self::Scene5Active, Bindable)
        .Property("Scene1IsNew", &Self::Scene1IsNew, Bindable)
        .Property("Scene2IsNew", &Self::Scene2IsNew, Bindable)
        .Property("Scene3IsNew", &Self::Scene3IsNew, Bindable)
        .Property("Scene4IsNew", &Self::Scene4IsNew, Bindable)
        .Property("Scene5IsNew", &Self::Scene5IsNew, Bindable)
        .Property("IsDamUnknown1Show", &Self::IsDamUnknown1Show, Bindable)
        .Property("IsDamUnknown2Show", &Self::IsDamUnknown2Show, Bindable)
        .Property("IsDamUnknown3Show", &Self::IsDamUnknown3Show, Bindable)
        .Property("IsDamUnknown4Show", &Self::IsDamUnknown4Show, Bindable)
        .Property("IsRocketBtnShow", &Self::IsRocketBtnShow, Bindable)
        .Property("IsLockCondtionDisplay", &Self::IsLockCondtionDisplay, Bindable)
        .Property("LockConditionText", &Self::LockConditionText, Bindable)
        .Property("IsFishBoneShow", &Self::IsFishBoneShow, Bindable)
        .Property("IsStarAnimDisplayed", &Self::IsStarAnimDisplayed, Bindable)
        .Property("IsStarAnimDisplayedRevert", &Self::IsStarAnimDisplayedRevert, Bindable)
        .Property("TimeCountForStar1", &Self::TimeCountForStar1, Bindable)
        .Property("TimeCountForStar2", &Self::TimeCountForStar2, Bindable)
        .Property("IsStarAnimShow", &Self::IsStarAnimShow, Bindable)
        .Property("IsRocketAnimShow", &Self::IsRocketAnimShow, Bindable)
        .Property("IsBGAnimShow", &Self::IsBGAnimShow, Bindable)
        .Property("BgAnimSprite1", &Self::BgAnimSprite1, Bindable)
        .Property("BgAnimSprite2", &Self::BgAnimSprite2, Bindable)
        .Property("BgAnimSprite3", &Self::BgAnimSprite3, Bindable)
        .Property("TitleText", &Self::TitleText, Bindable)
        .Property("FlauntText", &Self::FlauntText, Bindable)
        .Property("EnterIntoText", &Self::EnterIntoText, Bindable)
        .Property("IsCatDropDownShow", &Self::IsCatDropDownShow, Bindable)
        .Property("PLanetName", &Self::PLanetName, Bindable)
        .Property("PlanetIconPath", &Self::PlanetIconPath, Bindable)
        .Property("MapIconPath", &Self::MapIconPath, Bindable)
        .Property("CatIconPath", &Self::CatIconPath, Bindable);
}

// ShowFullMaps walks this array while counting map IDs up from 1, so the element at index 0 must
// belong to map 1 and the one at index 4 to map 5. Two elements swapped would put the mark on the
// wrong tab.
MainPanelViewModel::TabFlags MainPanelViewModel::FullMarks() {
    // All five must be listed. A shorter list still compiles, but leaves null pointers at the end,
    // and the loops over these arrays dereference every element without a check.
    return {&IsScene1FullActive, &IsScene2FullActive, &IsScene3FullActive, &IsScene4FullActive, &IsScene5FullActive};
}

// OnEventStageMapUnlock clears these as a group, so it relies on the array being complete and not
// on its order.
MainPanelViewModel::TabFlags MainPanelViewModel::ActiveFlags() {
    return {&Scene1Active, &Scene2Active, &Scene3Active, &Scene4Active, &Scene5Active};
}

// Used in two ways: SceneIndexToShow picks one element by tab index, so index 0 has to be the
// first tab, and OnEventStageDisplayPlaent clears them all when a planet is displayed.
MainPanelViewModel::TabFlags MainPanelViewModel::NewMarks() {
    return {&Scene1IsNew, &Scene2IsNew, &Scene3IsNew, &Scene4IsNew, &Scene5IsNew};
}

// One shorter than the others and shifted by one: the element at index 0 belongs to the second
// tab. ShowLockedMaps allows for this by counting from 1, so a first locked map at index 3 lights
// IsDamUnknown3Show, on the fourth tab.
std::array<Notifying<bool>*, MainPanelViewModel::TabCount - 1> MainPanelViewModel::LockedMarks() {
    return {&IsDamUnknown1Show, &IsDamUnknown2Show, &IsDamUnknown3Show, &IsDamUnknown4Show};
}

} // namespace Game
