#include "ui/UITypes.h"

#include "engine/reflect/TypeModule.h"
#include "framework/FrameworkTypes.h"
#include "ui/UIRoot.h"
#include "ui/UIScreenAdaptor.h"
#include "ui/binding/MemberBindingTwoWay.h"
#include "ui/binding/ViewModelContainer.h"
#include "ui/binding/ViewModelDataSourceTemplate.h"
#include "ui/messagebox/MessageBoxController.h"
#include "ui/view/AnimCurve.h"
#include "ui/view/FrameManager.h"
#include "ui/widgets/ClickMenu.h"
#include "ui/widgets/EmptyGraphics.h"
#include "ui/widgets/GameObjectActive.h"
#include "ui/widgets/Gradient.h"
#include "ui/widgets/GrayGraphics.h"
#include "ui/widgets/ImageNativeSize.h"
#include "ui/widgets/ImageReplace.h"
#include "ui/widgets/KeepOnScreen.h"
#include "ui/widgets/RawImageReplace.h"
#include "ui/widgets/RectTransformSizeFollow.h"
#include "ui/widgets/ScrollRectOnDrag.h"
#include "ui/widgets/ShowWhenOnTop.h"
#include "ui/widgets/SwapOnClick.h"
#include "ui/widgets/TabView.h"
#include "ui/widgets/TextStyleSelector.h"
#include "ui/widgets/Toast.h"
#include "ui/widgets/WText.h"

namespace Orvane::UI {
namespace {

void RegisterRoots(TypeModule& rModule) {
    rModule.AddEnum<UIAtlasMode>("UIAtlasMode", {"Atlas", "Icons", "FullBG"})
        .Add<UIAtlas, Asset>("UIAtlas")
        .Add<UIRoot, Component>("UIRoot")
        .Add<UIScreenAdaptor, Component>("UIScreenAdaptor");
}

void RegisterBindings(TypeModule& rModule) {
    rModule.Add<MemberBindingAbstract, Component>("MemberBindingAbstract")
        .Add<MemberBindingOneWay, MemberBindingAbstract>("MemberBindingOneWay")
        .Add<MemberBindingTwoWay, MemberBindingAbstract>("MemberBindingTwoWay")
        .Add<EventBinding, Component>("EventBinding")
        .Add<ViewModelContainer, Component>("ViewModelContainer")
        .Add<ViewModelDataSource, Component>("ViewModelDataSource")
        .Add<ViewModelDataSourceTemplate, Component>("ViewModelDataSourceTemplate")
        .Add<ViewModelDataSourceList, ViewModelDataSourceTemplate>("ViewModelDataSourceList")
        .Add<ViewModelDataSourceTab, ViewModelDataSourceTemplate>("ViewModelDataSourceTab")
        .Add<ViewModelDataSourceArray, ViewModelDataSourceTemplate>("ViewModelDataSourceArray");
}

void RegisterWidgets(TypeModule& rModule) {
    rModule.Add<PictureReplace, Component>("PictureReplace")
        .Add<ImageReplace, PictureReplace>("ImageReplace")
        .Add<RawImageReplace, PictureReplace>("RawImageReplace")
        .Add<GrayGraphics, Component>("GrayGraphics")
        .Add<Gradient, MeshEffect>("Gradient")
        .Add<EmptyGraphics, Graphic>("EmptyGraphics")
        .Add<ImageNativeSize, Component>("ImageNativeSize")
        .Add<GameObjectActive, Component>("GameObjectActive")
        .Add<KeepOnScreen, UiComponent>("KeepOnScreen")
        .Add<RectTransformSizeFollow, Component>("RectTransformSizeFollow")
        .Add<ScrollRectOnDrag, Component>("ScrollRectOnDrag")
        .Add<ShowWhenOnTop, Component>("ShowWhenOnTop")
        .Add<SwapOnClick, Component>("SwapOnClick")
        .Add<TabButton, Toggle>("TabButton")
        .Add<TabView, ToggleGroup>("TabView")
        .Add<WText, Label>("WText")
        .Add<TextStyle>("TextStyle")
        .Add<TextStyleManager, Component>("TextStyleManager")
        .Add<TextStyleSelector, Component>("TextStyleSelector")
        .Add<TextStyleCamera, Component>("TextStyleCamera")
        .Add<ClickMenu, Component>("ClickMenu")
        .Add<Toast, Component>("Toast");
}

void RegisterReel(TypeModule& rModule) {
    rModule.AddEnum<ReelScroller::MovementType>("MovementType", {"Unrestricted", "Elastic", "Clamped"})
        .AddEnum<ReelScroller::ScrollbarVisibility>("ScrollbarVisibility",
                                                    {"Permanent", "AutoHide", "AutoHideAndExpandViewport"})
        .Add<ReelCellSource>("ReelCellSource")
        .Add<ReelScroller, UiComponent>("ReelScroller")
        .Add<ReelHorizontalScroller, ReelScroller>("ReelHorizontalScroller")
        .Add<ReelVerticalScroller, ReelScroller>("ReelVerticalScroller");
}

void RegisterViewSystem() {
    using namespace Game;
    TypeModule(GameModule, "Game.Core")
        .Add<ViewModel, Object>("ViewModel")
        .Add<ViewController, OrvaneObject>("ViewController")
        .Add<GameMB, IMBProxy>("GameMB")
        .Add<AnimCurve, Component>("AnimCurve");
    TypeModule(GameModule, "Game")
        .Add<FrameManager, GameMB>("FrameManager")
        .Add<MessageBoxViewModel, ViewModel>("MessageBoxViewModel")
        .Add<MessageBoxController, ViewController>("MessageBoxController");
}

} // namespace

void RegisterUITypes() {
    Framework::RegisterFrameworkTypes();
    TypeModule module("UI", "Orvane.UI");
    RegisterRoots(module);
    RegisterBindings(module);
    RegisterWidgets(module);
    RegisterReel(module);
    RegisterViewSystem();
}

} // namespace Orvane::UI
