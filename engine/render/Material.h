#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <map>
#include <set>
#include <variant>

namespace Orvane {

/// A shader with the values of its keywords and parameters.
class Material : public Asset {
public:
    /// Every shader has these two. The colour tints the mesh; the texture serves where the mesh brings none.
    static constexpr std::string_view MainColorName = "_Color";
    static constexpr std::string_view MainTextureName = "_MainTex";

    using Parameter = std::variant<float, Color, Ptr<Texture>>;
    using ParameterMap = std::map<std::string, Parameter, std::less<>>;
    using KeywordSet = std::set<std::string, std::less<>>;

    /// In content a material is written as its shader's name.
    static void Describe(TypeBuilder<Material>& rType);

    /// With the default shader.
    Material();
    explicit Material(Ptr<Shader> rShader);

    const Ptr<Shader>& GetShader() const { return mShader; }

    void SetKeyword(std::string_view rKeyword, bool bEnabled);
    bool HasKeyword(std::string_view rKeyword) const { return mKeywords.contains(rKeyword); }
    const KeywordSet& Keywords() const { return mKeywords; }

    const Color& MainColor() const { return mMainColor; }
    void SetMainColor(const Color& rColor) { mMainColor = rColor; }
    const Ptr<Texture>& MainTexture() const { return mMainTexture; }
    void SetMainTexture(Ptr<Texture> rTexture) { mMainTexture = std::move(rTexture); }

    void SetFloat(std::string_view rName, float fValue);
    void SetColor(std::string_view rName, const Color& rColor);
    void SetTexture(std::string_view rName, Ptr<Texture> rTexture);
    /// All but the main colour and the main texture.
    const ParameterMap& Parameters() const { return mParameters; }

    /// Whether one draw call can serve both. The main colour and texture do not count: they travel with the mesh.
    bool DrawsLike(const Material& rOther) const;

private:
    Ptr<Shader> mShader;
    KeywordSet mKeywords;
    Color mMainColor = Color::White;
    Ptr<Texture> mMainTexture;
    ParameterMap mParameters;
};

} // namespace Orvane
