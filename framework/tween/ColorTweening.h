#pragma once

#include "framework/tween/TweeningAnimation.h"

namespace Orvane {
class Graphic;
class Material;
} // namespace Orvane

namespace Orvane::Framework {

/// Tints the UI graphics and the mesh materials on its object and on its active descendants. The materials are the
/// shared ones, so whatever else uses them changes too.
class ColorTweening : public TweeningAnimation {
public:
    static void Describe(TypeBuilder<ColorTweening>& rType);

    Color Getter() const { return mCurColor; }
    void Setter(Color rColor);

    Color Start = Color::White;
    Color End = Color::White;

protected:
    Ptr<Tween> OnCreateTweener() override;

private:
    std::vector<Handle<Graphic>> mGrahics;
    std::vector<Ptr<Material>> mMaterails;
    Color mCurColor;
};

} // namespace Orvane::Framework
