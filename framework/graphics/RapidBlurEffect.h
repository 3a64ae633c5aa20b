#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Orvane::Framework {

/// Blurs what the camera on its object has drawn: shrinks the picture, then smears it a few times in each direction.
class RapidBlurEffect : public Component, public ImageEffect {
public:
    static constexpr std::string_view DefaultShaderName = "TarskShaderLab/PostEffect/RapidBlurEffect";

    /// One copy of the three settings for all instances: each takes it over every frame, and sets it when it starts.
    struct SharedSettings {
        int ChangeValue = 0;
        float ChangeValue2 = 0;
        int ChangeValue3 = 0;
    };

    static void Describe(TypeBuilder<RapidBlurEffect>& rType);
    static SharedSettings& Shared();

    /// Made on first use.
    Material& material();
    /// Makes its settings the shared ones; call it after changing them.
    void OnValidate() const;
    void OnRenderImage(RenderTexture& rSource, RenderTexture& rDestination) override;

    std::string ShaderName{DefaultShaderName};
    /// Without one the effect is a plain copy.
    Ptr<Shader> CurShader;
    Ptr<Material> CurMaterial;
    /// The picture is shrunk by 2 to this power.
    int DownSampleNum = 2;
    float BlurSpreadSize = 3;
    int BlurIterations = 3;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { CurMaterial = nullptr; }
};

} // namespace Orvane::Framework
