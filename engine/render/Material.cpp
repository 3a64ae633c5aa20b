/*
 * Builds a material around a shader that must not be null and stores its keywords and named
 * values. The main colour and texture go to members of their own, outside the parameter map, so
 * that materials differing only in these can still share a draw call.
 */
#include "engine/render/Material.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void Material::Describe(TypeBuilder<Material>& rType) {
    // For an unknown name Find gives null, which the constructor turns into an ArgumentError.
    rType.Factory(
        +[](std::string rShaderName) { return std::make_shared<Material>(Shader::Find(rShaderName)); }, true);
}

Material::Material() : Material(Shader::Find(Shader::DefaultName)) {}

Material::Material(Ptr<Shader> rShader) : mShader(std::move(rShader)) {
    if (!mShader)
        throw ArgumentError("A material needs a shader.");
}

void Material::SetKeyword(std::string_view rKeyword, bool bEnabled) {
    if (bEnabled)
        mKeywords.emplace(rKeyword);
    else
        mKeywords.erase(std::string(rKeyword));
}

void Material::SetFloat(std::string_view rName, float fValue) {
    mParameters[std::string(rName)] = fValue;
}

void Material::SetColor(std::string_view rName, const Color& rColor) {
    if (rName == MainColorName)
        SetMainColor(rColor);
    else
        mParameters[std::string(rName)] = rColor;
}

void Material::SetTexture(std::string_view rName, Ptr<Texture> rTexture) {
    if (rName == MainTextureName)
        SetMainTexture(std::move(rTexture));
    else
        mParameters[std::string(rName)] = std::move(rTexture);
}

bool Material::DrawsLike(const Material& rOther) const {
    // Shaders and textures compare by pointer, so equal pictures held in two texture objects do
    // not match.
    return this == &rOther ||
           (mShader == rOther.mShader && mKeywords == rOther.mKeywords && mParameters == rOther.mParameters);
}

} // namespace Orvane
