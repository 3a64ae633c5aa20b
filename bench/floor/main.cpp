// The least that a program must do to show the game's picture: it draws a captured frame again and again.

#include "bench/FrameFile.h"
#include "bench/Meters.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstddef>
#include <stdexcept>

namespace {

using namespace Orvane::Bench;

// The positions are already those of the window from -1 to 1, so no matrix is needed.
constexpr const char* VertexSource = R"(
attribute vec2 aPosition; attribute vec2 aUv; attribute vec4 aTint;
varying vec2 vUv; varying vec4 vTint;
void main() { vUv = aUv; vTint = aTint; gl_Position = vec4(aPosition, 0.0, 1.0); })";

constexpr const char* FragmentSource = R"(
precision highp float;
uniform sampler2D uPicture; varying vec2 vUv; varying vec4 vTint;
void main() { gl_FragColor = texture2D(uPicture, vUv) * vTint; })";

// A stored batch made ready to draw: the index of its texture has become the GL name, and the
// vertices stay in this program's memory.
struct Batch {
    GLuint Texture;
    bool Blends;
    std::vector<FrameFile::Vertex> Vertices;
};

// Reads the bytes straight into the structs, the counterpart of Put in Capture.cpp. A file that
// ends too soon throws instead of giving half-filled values.
template <class T>
std::vector<T> Read(std::istream& rFile, int nCount = 1) {
    std::vector<T> values(nCount);
    if (!rFile.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(sizeof(T) * nCount)))
        throw std::runtime_error("Cannot read the frame");
    return values;
}

SDL_Window* OpenWindow(const FrameFile::Header& rHeader) {
    // Has to be set before SDL_Init, which picks the video driver. The override priority also
    // beats a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    // The attributes take effect when the window and its context are made, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, rHeader.Width, rHeader.Height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        throw std::runtime_error(SDL_GetError());
    return window;
}

void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair(GL_VERTEX_SHADER, VertexSource), {GL_FRAGMENT_SHADER, FragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    GLuint attribute = 0;
    for (const char* name : {"aPosition", "aUv", "aTint"}) {
        // A location counts from the next link on, so the names are bound before glLinkProgram.
        // They get 0, 1 and 2, the numbers that DrawFrame uses.
        glBindAttribLocation(program, attribute, name);
        glEnableVertexAttribArray(attribute++);
    }
    glLinkProgram(program);
    // uPicture is never set: a sampler starts at texture unit 0, which is also the active unit at
    // the start.
    glUseProgram(program);
    // The colours are premultiplied, so the source is not scaled by its alpha again: 0.5 with
    // alpha 0.5 over 1.0 gives 0.5 + 1.0 * 0.5 = 1.0.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

GLuint LoadTexture(std::istream& rFile) {
    const auto [width, height] = Read<FrameFile::Texture>(rFile)[0];
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // OpenGL ES 2 needs clamping and a filter without mipmaps for sizes that are no powers of two.
    // The default filter expects mipmaps, and without them the texture would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Four bytes a pixel suit GL's default row alignment, and the bottom row comes first, as GL
    // expects. The call copies the pixels, so the temporary vector may go afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Read<std::uint32_t>(rFile, width * height).data());
    return texture;
}

std::vector<Batch> LoadBatches(std::istream& rFile, const FrameFile::Header& rHeader) {
    std::vector<GLuint> textures(rHeader.Textures);
    for (GLuint& texture : textures)
        texture = LoadTexture(rFile);
    std::vector<Batch> batches(rHeader.Batches);
    for (Batch& batch : batches) {
        const FrameFile::Batch stored = Read<FrameFile::Batch>(rFile)[0];
        // Turns the index into a GL name, which is why the textures are loaded first; at() throws
        // for an index beyond them.
        batch = {textures.at(stored.Texture), stored.Blends, Read<FrameFile::Vertex>(rFile, stored.Vertices)};
    }
    return batches;
}

void DrawFrame(SDL_Window* rWindow, const std::vector<Batch>& rBatches) {
    SDL_PumpEvents();
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Batch& batch : rBatches) {
        // Each batch must hold at least one vertex, as its first gives the addresses of the
        // attributes.
        const FrameFile::Vertex& first = batch.Vertices.front();
        // No buffer is bound, so these are plain memory addresses that are read at glDrawArrays.
        // The stride is the whole vertex: four floats and four bytes, 20 in all.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.X);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.U);
        // GL_TRUE scales the bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, first.Tint);
        (batch.Blends ? glEnable : glDisable)(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, batch.Texture);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.Vertices.size()));
    }
    SDL_GL_SwapWindow(rWindow);
    glFinish();
}

void Run(const char* rFrameFile, int nFrames) {
    std::ifstream file(rFrameFile, std::ios::binary);
    const FrameFile::Header header = Read<FrameFile::Header>(file)[0];
    // The window has to come before the program and the textures, because it brings the GL
    // context.
    SDL_Window* window = OpenWindow(header);
    UseProgram();
    const std::vector<Batch> batches = LoadBatches(file, header);
    // Drawn outside the timed loop, so "ready_at" covers the loading and one finished frame.
    DrawFrame(window, batches);
    Report("ready_at", NowMilliseconds());

    std::vector<double> times(nFrames);
    for (double& time : times) {
        const double start = NowMilliseconds();
        DrawFrame(window, batches);
        time = NowMilliseconds() - start;
    }
    // GL keeps an error until it is asked for, so one look here also covers the loading and the
    // earlier frames.
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("The frame could not be drawn");
    Report("frame_ms", Median(times));
    Report("memory_mb", MemoryMegabytes("VmHWM:"));
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3)
            throw std::runtime_error("mossgrove-bench runs this as: mossgrove-bench-floor FRAME_FILE FRAMES");
        Run(argv[1], std::stoi(argv[2]));
    } catch (const std::exception& rError) {
        std::fprintf(stderr, "%s\n", rError.what());
        // A failing status makes RunProgram in Figures.cpp throw.
        return EXIT_FAILURE;
    }
}
