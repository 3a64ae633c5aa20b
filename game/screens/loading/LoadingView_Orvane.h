#pragma once

#include "core/TSceneSingleton.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "framework/app/ILoadingView.h"
#include "ui/GameNamespace.h"

namespace Game {

/// Covers the screen during the launch. Its bar follows the clock, not the work, and waits just short of the end.
class LoadingView_Orvane : public TSceneSingleton<LoadingView_Orvane>, public ILoadingView {
public:
    static void Describe(TypeBuilder<LoadingView_Orvane>& rType);

    void ShowLoading(const std::string& rTextTips) override;
    void ShowLoading(float fIntervalTime, const std::string& rTextTips) override;
    void SetLoadingProgress(float fProgressValue) override;
    void HideLoading() override;
    void SetTips(const std::string& rTextTips) override;

    Handle<Image> Background;
    Handle<Slider> LoadingBar;
    Handle<Label> TextTips;

private:
    Routine FillBar(float fIntervalTime);
};

} // namespace Game
