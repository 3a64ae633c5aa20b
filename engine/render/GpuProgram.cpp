/*
 * Builds a program from the shared vertex shader and one pass of a fragment shader, then feeds it
 * the view, the picture and the material's parameters. Use has to run before each draw, because
 * one program can serve several materials and keeps the uniforms last set.
 */
#include "engine/render/GpuProgram.h"

#include "engine/base/Errors.h"
#include "engine/render/GpuTexture.h"

#include <GLES2/gl2.h>

namespace Orvane {
namespace {

constexpr const char* VertexSource = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aTint;
uniform vec4 uView; // centre, and the reciprocal of half the size
varying vec2 vUv;
varying vec4 vTint;
void main() {
    vUv = aUv;
    vTint = aTint;
    gl_Position = vec4((aPosition - uView.xy) * uView.zw, 0.0, 1.0);
})";

constexpr const char* FragmentDeclarations = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D _MainTex;
uniform vec2 _MainTex_TexelSize;
varying vec2 vUv;
varying vec4 vTint;
)";

constexpr int MainTextureUnit = 0;
constexpr GLsizei LongestComplaint = 1024;

/// Returns what the compiler had to say.
std::string AttachShader(GLuint nProgram, GLenum nKind, const char* rSource) {
    const GLuint shader = glCreateShader(nKind);
    glShaderSource(shader, 1, &rSource, nullptr);
    glCompileShader(shader);
    // Starts as an empty string, so it is valid text even if no log is written.
    char complaint[LongestComplaint] = "";
    glGetShaderInfoLog(shader, LongestComplaint, nullptr, complaint);
    glAttachShader(nProgram, shader);
    // An attached shader is only marked for deletion, and goes when the program does.
    glDeleteShader(shader);
    return complaint;
}

} // namespace

GpuProgram::GpuProgram(const std::string& rPass, const Material::KeywordSet& rKeywords) : mId(glCreateProgram()) {
    std::string source;
    // The definitions precede the pass, so it can test them with #ifdef.
    for (const std::string& keyword : rKeywords)
        source += fmt::format("#define {0}\n", keyword);
    source += FragmentDeclarations + rPass;

    AttachShader(mId, GL_VERTEX_SHADER, VertexSource);
    const std::string complaint = AttachShader(mId, GL_FRAGMENT_SHADER, source.c_str());
    // Locations take effect at linking, so they are bound before it. They match those that Gpu's
    // constructor describes, which lets one vertex layout serve every program.
    glBindAttribLocation(mId, PositionAttribute, "aPosition");
    glBindAttribLocation(mId, UvAttribute, "aUv");
    glBindAttribLocation(mId, TintAttribute, "aTint");
    glLinkProgram(mId);

    GLint isLinked = GL_FALSE;
    // A shader that failed to compile also makes linking fail, so this one check covers both.
    glGetProgramiv(mId, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        // The destructor does not run when a constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(mId);
        throw FormatError("A shader does not compile: {0}", complaint);
    }
    // A uniform that the pass does not use gives -1, and setting that location does nothing.
    mViewUniform = glGetUniformLocation(mId, "uView");
    mTexelSizeUniform = glGetUniformLocation(mId, "_MainTex_TexelSize");
}

GpuProgram::~GpuProgram() {
    glDeleteProgram(mId);
}

void GpuProgram::Use(const Rect& rView, Texture& rPicture, const Material& rLook) const {
    glUseProgram(mId);
    // Maps the view onto -1 to 1: with a centre of 10 and a width of 20, x = 20 becomes (20 - 10)
    // * 2 / 20 = 1.
    glUniform4f(mViewUniform, rView.Center().x, rView.Center().y, 2 / rView.Size.x, 2 / rView.Size.y);
    glUniform2f(mTexelSizeUniform, 1 / rPicture.Size().x, 1 / rPicture.Size().y);
    // Sampler uniforms start at 0 after linking, so _MainTex reads this unit without being set.
    rPicture.Upload().Bind(MainTextureUnit);
    SetParameters(rLook);
}

void GpuProgram::SetParameters(const Material& rLook) const {
    // Counting starts at the main picture's unit and goes up before each bind, so the material's
    // first texture gets unit 1. The units have to stay below Gpu::UploadUnit, which Bind leaves
    // active for uploads.
    int unit = MainTextureUnit;
    for (const auto& [name, value] : rLook.Parameters()) {
        // Names that the shader does not use give -1 here as well, so a material may hold more
        // parameters than a pass reads.
        const GLint uniform = glGetUniformLocation(mId, name.c_str());
        if (const auto* number = std::get_if<float>(&value)) {
            glUniform1f(uniform, *number);
        } else if (const auto* color = std::get_if<Color>(&value)) {
            // Colours are premultiplied like the textures and tints: pure red at half alpha goes
            // in as (0.5, 0, 0, 0.5).
            glUniform4f(uniform, color->R * color->A, color->G * color->A, color->B * color->A, color->A);
        } else if (const auto& texture = std::get<Ptr<Texture>>(value)) {
            // A null texture never gets here, so it takes up no unit.
            texture->Upload().Bind(++unit);
            glUniform1i(uniform, unit);
        }
    }
}

} // namespace Orvane
