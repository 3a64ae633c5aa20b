#pragma once

#include "engine/base/Ptr.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// The fragment programs of one look, in GLSL ES 1.00. All colours have premultiplied alpha. Declared for each pass:
/// `vUv`, `vTint`, `_MainTex` and `_MainTex_TexelSize` (a vec2); a material's keywords are defined as macros.
class Shader {
public:
    /// Texture times tint.
    static constexpr std::string_view DefaultName = "UI/Default";
    /// The same, but without colour while GrayKeyword is on.
    static constexpr std::string_view GrayName = "UI/Default_Gray";
    static constexpr std::string_view GrayKeyword = "UI_GRAY";
    /// The tint alone, as opaque as the texture: a picture's outline filled with one colour.
    static constexpr std::string_view SilhouetteName = "UI/Silhouette";

    explicit Shader(std::vector<std::string> rPasses) : mPasses(std::move(rPasses)) {}

    static void Register(std::string_view rName, std::vector<std::string> rPasses);
    /// Empty for an unknown name.
    static Ptr<Shader> Find(std::string_view rName);

    const std::string& Pass(int nPass) const;

private:
    std::vector<std::string> mPasses;
};

} // namespace Orvane
