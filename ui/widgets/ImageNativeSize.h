#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Image.h"

namespace Orvane::UI {

/// Gives the image on its object its sprite's own size whenever a bound flag is written, whatever its value.
class ImageNativeSize : public Component {
public:
    static void Describe(TypeBuilder<ImageNativeSize>& rType) {
        rType.Property("IsNativeSizeChanged", &ImageNativeSize::IsNativeSizeChanged,
                       &ImageNativeSize::SetNativeSizeChanged, Transient{});
    }

    bool IsNativeSizeChanged() const { return mIsNativeSizeChanged; }

    void SetNativeSizeChanged(bool bIsChanged) {
        mIsNativeSizeChanged = bIsChanged;
        FindImage(); // A binding may write before the object has woken.
        Image->SetNativeSize();
    }

    Handle<Orvane::Image> Image;

private:
    void OnWake() override { FindImage(); }
    void FindImage() { Image = Owner()->GetComponent<Orvane::Image>(); }

    bool mIsNativeSizeChanged = false;
};

} // namespace Orvane::UI
