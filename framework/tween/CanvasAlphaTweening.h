#pragma once

#include "framework/tween/TweeningAnimation.h"

namespace Orvane {
class CanvasGroup;
}

namespace Orvane::Framework {

/// Fades its object's canvas group, which it adds when there is none.
class CanvasAlphaTweening : public TweeningAnimation {
public:
    static void Describe(TypeBuilder<CanvasAlphaTweening>& rType);

    float Getter() const;
    void Setter(float fAlpha);

    float Start = 0;
    float End = 1;

protected:
    Ptr<Tween> OnCreateTweener() override;

private:
    Handle<CanvasGroup> mCanvasGroup;
};

} // namespace Orvane::Framework
