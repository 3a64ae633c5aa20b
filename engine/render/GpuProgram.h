#pragma once

#include "engine/render/Material.h"

namespace Orvane {

/// One pass of a shader, compiled with one set of keywords.
class GpuProgram {
public:
    enum Attribute : unsigned { PositionAttribute, UvAttribute, TintAttribute };

    /// Throws FormatError with the compiler's complaint.
    GpuProgram(const std::string& rPass, const Material::KeywordSet& rKeywords);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    /// Makes this the program that draws, with rView filling the viewport.
    void Use(const Rect& rView, Texture& rPicture, const Material& rLook) const;

private:
    void SetParameters(const Material& rLook) const;

    unsigned mId;
    int mViewUniform = -1;
    int mTexelSizeUniform = -1;
};

} // namespace Orvane
