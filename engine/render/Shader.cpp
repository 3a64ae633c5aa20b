/*
 * Keeps shaders by name in a runtime-local library that starts out with the built-in ones, and
 * hands out the source of single passes.
 */
#include "engine/render/Shader.h"

#include "engine/base/Errors.h"
#include "engine/base/Runtime.h"

#include <map>

namespace Orvane {
namespace {

constexpr const char* DefaultPass = R"(
void main() {
    // The bias picks the mipmap that is shrunk onto the screen, never one that is stretched.
    vec4 color = texture2D(_MainTex, vUv, -0.5) * vTint;
#ifdef UI_GRAY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
    gl_FragColor = color;
})";

// Alpha scales all four channels, as premultiplied colour needs: a tint of (1, 0, 0, 1) at alpha
// 0.5 gives (0.5, 0, 0, 0.5).
constexpr const char* SilhouettePass = R"(
void main() {
    gl_FragColor = vTint * texture2D(_MainTex, vUv, -0.5).a;
})";

struct ShaderLibrary {
    /// One shader has both built-in names, so that a grey material that is switched off shares the default's batches.
    ShaderLibrary() {
        const auto shader = std::make_shared<Shader>(std::vector<std::string>{DefaultPass});
        // Material::DrawsLike compares shader pointers, so both names must hold this same object.
        ByName.emplace(Shader::DefaultName, shader);
        ByName.emplace(Shader::GrayName, shader);
        ByName.emplace(Shader::SilhouetteName, std::make_shared<Shader>(std::vector<std::string>{SilhouettePass}));
    }

    std::map<std::string, Ptr<Shader>, std::less<>> ByName;
};

} // namespace

void Shader::Register(std::string_view rName, std::vector<std::string> rPasses) {
    // A known name gets a new shader, while materials made earlier keep the old one. Replacing one
    // of the two names that share a shader leaves the other as it was.
    Runtime::Local<ShaderLibrary>().ByName[std::string(rName)] = std::make_shared<Shader>(std::move(rPasses));
}

Ptr<Shader> Shader::Find(std::string_view rName) {
    const auto& shaders = Runtime::Local<ShaderLibrary>().ByName;
    const auto found = shaders.find(rName);
    return found == shaders.end() ? nullptr : found->second;
}

const std::string& Shader::Pass(int nPass) const {
    if (nPass < 0 || nPass >= std::ssize(mPasses))
        throw ArgumentError("The shader has no pass {0}.", nPass);
    return mPasses[nPass];
}

} // namespace Orvane
