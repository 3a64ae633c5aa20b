/*
 * Puts one material on the graphics of its object and on the listed ones, and turns the grey on or
 * off by a keyword of that material. Waking, SetGray and destruction each change one thing and
 * then call Apply to pass it on.
 */
#include "ui/widgets/GrayGraphics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane::UI {

void GrayGraphics::Describe(TypeBuilder<GrayGraphics>& rType) {
    rType.Field("WillGrayGraphics", &GrayGraphics::WillGrayGraphics)
        .Property("IsGray", &GrayGraphics::IsGray, &GrayGraphics::SetGray)
        .Property("IsGrayDisable", &GrayGraphics::IsGrayDisable, &GrayGraphics::SetGrayDisable, Transient{});
}

void GrayGraphics::SetGray(bool bIsGray) {
    mIsGray = bIsGray;
    Apply();
}

void GrayGraphics::OnWake() {
    GrayMat = std::make_shared<Material>(Shader::Find(Shader::GrayName));
    Apply();
}

void GrayGraphics::OnDestroy() {
    // The null material has to be handed out before the list is cleared, or the listed graphics
    // would keep the old one.
    GrayMat = nullptr;
    Apply();
    WillGrayGraphics.clear();
}

void GrayGraphics::Apply() const {
    if (GrayMat)
        GrayMat->SetKeyword(Shader::GrayKeyword, mIsGray);
    for (const auto& graphics : {Owner()->GetComponents<Graphic>(), WillGrayGraphics})
        for (const Handle<Graphic>& graphic : graphics)
            if (graphic)
                graphic->SetMaterial(GrayMat);
}

} // namespace Orvane::UI
