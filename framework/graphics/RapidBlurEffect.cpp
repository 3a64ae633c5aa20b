/*
 * Blurs a rendered image by drawing it into a smaller texture, blurring that vertically and
 * horizontally in turn, and stretching the result over the destination. The settings go through
 * one shared object: OnValidate writes it and OnFrame copies it back, so all effects on the same
 * object follow the last values written. OnStart looks up the shader, and until one is found
 * images are copied unchanged.
 */
#include "framework/graphics/RapidBlurEffect.h"

#include "engine/base/Runtime.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Graphics.h"

namespace Orvane::Framework {
namespace {

// The values are pass numbers for Blit, so they must keep the order in which OnStart lists the
// programs.
enum Pass { Shrink, BlurVertically, BlurHorizontally };

constexpr std::string_view SpreadName = "_DownSampleValue";
// The largest shift of 1 that still fits a 32-bit signed int.
constexpr int MostHalvings = 30;

constexpr const char* ShrinkProgram = R"(
void main() {
    vec2 across = vec2(_MainTex_TexelSize.x, -_MainTex_TexelSize.y);
    gl_FragColor = (texture2D(_MainTex, vUv + _MainTex_TexelSize) + texture2D(_MainTex, vUv - _MainTex_TexelSize) +
                    texture2D(_MainTex, vUv + across) + texture2D(_MainTex, vUv - across)) / 4.0;
})";

// Builds a seven-tap blur along one direction. The weights 20, 2 * 15, 2 * 6 and 2 * 1 add up to
// the divisor 64, so brightness is kept. Doubled braces come out of the formatting as single ones.
std::string BlurProgram(std::string_view rDirection) {
    return fmt::format(R"(
uniform float _DownSampleValue;
vec4 Pair(vec2 offset) {{ return texture2D(_MainTex, vUv + offset) + texture2D(_MainTex, vUv - offset); }}
void main() {{
    vec2 stride = _MainTex_TexelSize * {0} * _DownSampleValue;
    gl_FragColor = (20.0 * texture2D(_MainTex, vUv) + 15.0 * Pair(stride) + 6.0 * Pair(2.0 * stride) +
                    Pair(3.0 * stride)) / 64.0;
}})",
                       rDirection);
}

} // namespace

void RapidBlurEffect::Describe(TypeBuilder<RapidBlurEffect>& rType) {
    rType.Field("ShaderName", &RapidBlurEffect::ShaderName)
        .Field("DownSampleNum", &RapidBlurEffect::DownSampleNum)
        .Field("BlurSpreadSize", &RapidBlurEffect::BlurSpreadSize)
        .Field("BlurIterations", &RapidBlurEffect::BlurIterations);
}

RapidBlurEffect::SharedSettings& RapidBlurEffect::Shared() {
    return Runtime::Local<SharedSettings>();
}

Material& RapidBlurEffect::material() {
    // Made on first use from the shader found by then, and kept afterwards.
    if (!CurMaterial)
        CurMaterial = std::make_shared<Material>(CurShader);
    return *CurMaterial;
}

void RapidBlurEffect::OnValidate() const {
    Shared() = {DownSampleNum, BlurSpreadSize, BlurIterations};
}

void RapidBlurEffect::OnStart() {
    // Publishes this component's settings before OnFrame can overwrite them with what the shared
    // object held.
    OnValidate();
    if (!Shader::Find(DefaultShaderName))
        Shader::Register(DefaultShaderName,
                         {ShrinkProgram, BlurProgram("vec2(0.0, 1.0)"), BlurProgram("vec2(1.0, 0.0)")});
    CurShader = Shader::Find(ShaderName);
}

void RapidBlurEffect::OnFrame() {
    // A field set by code lasts only until here unless OnValidate is called after it.
    DownSampleNum = Shared().ChangeValue;
    BlurSpreadSize = Shared().ChangeValue2;
    BlurIterations = Shared().ChangeValue3;
}

void RapidBlurEffect::OnRenderImage(RenderTexture& rSource, RenderTexture& rDestination) {
    if (!CurShader)
        return Graphics::Blit(rSource, rDestination);

    const int halvings = std::clamp(DownSampleNum, 0, MostHalvings);
    // The spread shrinks with the image. With DownSampleNum 2 and BlurSpreadSize 3, a source 1920
    // wide is blurred at 480 with a spread of 0.75.
    const float spread = BlurSpreadSize / static_cast<float>(1 << halvings);
    const auto drawn = [&](Texture& rFrom, Pass nPass) {
        // Sized from rSource and not from rFrom, or each pass would halve the image again. The
        // minimum of 1 covers small sources that shift down to 0.
        Ptr<RenderTexture> to =
            Graphics::Temporary(std::max(rSource.Width() >> halvings, 1), std::max(rSource.Height() >> halvings, 1));
        to->SetFilter(FilterMode::Bilinear);
        Graphics::Blit(rFrom, *to, material(), nPass);
        return to;
    };

    material().SetFloat(SpreadName, spread);
    rSource.SetFilter(FilterMode::Bilinear);
    Ptr<RenderTexture> current = drawn(rSource, Shrink);
    for (int iteration = 0; iteration < BlurIterations; ++iteration) {
        // Each round reaches one step further: 0.75, 1.75, 2.75.
        material().SetFloat(SpreadName, spread + static_cast<float>(iteration));
        // The old texture is held until the new one is drawn, and only then replaced.
        current = drawn(*current, BlurVertically);
        current = drawn(*current, BlurHorizontally);
    }
    Graphics::Blit(*current, rDestination);
}

} // namespace Orvane::Framework
