#pragma once

#include "engine/ui/UiComponent.h"

namespace Orvane {

/// Gives its object its preferred width, its preferred height, or both.
class SizeFitter : public UiComponent, public ISelfLayout {
public:
    static void Describe(TypeBuilder<SizeFitter>& rType);

    bool FitsWidth() const { return mFitsWidth; }
    void SetFitsWidth(bool bFits) { AssignForLayout(mFitsWidth, bFits); }
    bool FitsHeight() const { return mFitsHeight; }
    void SetFitsHeight(bool bFits) { AssignForLayout(mFitsHeight, bFits); }

    void FitSelf(Axis nAxis) override;

private:
    bool mFitsWidth = false;
    bool mFitsHeight = false;
};

} // namespace Orvane
