#include "engine/app/Window.h"

#include "engine/app/WindowEvents.h"
#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/platform/LargeBlocks.h"
#include "engine/render/Gpu.h"
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <charconv>
#include <optional>

namespace Orvane {
namespace {

constexpr int SmallestSide = 16;
constexpr int LargestSide = 8192;
/// Leaves room for the title bar.
constexpr float ShareOfDesktop = 0.9f;
constexpr int BitsPerChannel = 8;

/// The size, shrunk to what the desktop holds beside the title bar; None where the desktop cannot be asked.
std::optional<glm::ivec2> ShrunkToDesktop(glm::ivec2 size) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return std::nullopt;
    const Vec2 room = Vec2(desktop.w, desktop.h) * ShareOfDesktop / Vec2(size);
    return glm::round(Vec2(size) * std::min({room.x, room.y, 1.0f}));
}

/// Below Screen::SmallestSize a player could not read the texts; but on a desktop too small for it, a window whose
/// buttons all show is worth more than larger letters.
glm::ivec2 SmallestOnDesktop() {
    return ShrunkToDesktop(Screen::SmallestSize).value_or(Screen::SmallestSize);
}

glm::ivec2 SizeThatFitsDesktop() {
    return glm::max(ShrunkToDesktop(Screen::ReferenceSize).value_or(Screen::ReferenceSize), SmallestOnDesktop());
}

SDL_Window* OpenWindow(const WindowOptions& rOptions) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, BitsPerChannel);

    const glm::ivec2 size = rOptions.Size ? *rOptions.Size : SizeThatFitsDesktop();
    SDL_Window* window = SDL_CreateWindow(rOptions.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window)
        throw IoError("Cannot open a window: {0}", SDL_GetError());
    // Tests and scripts, which read no text, may draw smaller.
    if (!rOptions.IsOffscreen) {
        const glm::ivec2 smallest = SmallestOnDesktop();
        SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    }
    return window;
}

/// 0 for anything but a whole number.
int ParseSide(std::string_view rText) {
    int side = 0;
    return std::from_chars(rText.begin(), rText.end(), side).ptr == rText.end() ? side : 0;
}

} // namespace

Window::Video::Video(bool bOffscreen) {
    LargeBlocks::GiveBackWhole();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (bOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself the library falls back to drawing offscreen, where the game would run unseen.
    else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw IoError("Cannot open a window: there is no display (DISPLAY is not set)");
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("DISPLAY") ? "x11" : "wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw IoError("Cannot open a window on this display: {0}", SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& rOptions)
    : mVideo(rOptions.IsOffscreen), mIsOffscreen(rOptions.IsOffscreen),
      mWindow(OpenWindow(rOptions), SDL_DestroyWindow),
      mContext(SDL_GL_CreateContext(mWindow.get()), SDL_GL_DeleteContext) {
    if (!mContext)
        throw IoError("Cannot draw with OpenGL ES 2: {0}", SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    mGpu = std::make_shared<Gpu>();
    ReadSize();
}

Window::~Window() = default;

glm::ivec2 Window::ParseSize(std::string_view rText) {
    const size_t cross = rText.find('x');
    const glm::ivec2 size(ParseSide(rText.substr(0, cross)), ParseSide(rText.substr(cross + 1)));
    if (cross == std::string_view::npos || size != glm::clamp(size, SmallestSide, LargestSide))
        throw FormatError("\"{0}\" is no window size: give WIDTHxHEIGHT, each from {1} to {2}", rText, SmallestSide,
                          LargestSide);
    return size;
}

void Window::PumpEvents() {
    SDL_PumpEvents();
    ReadSize();
    for (SDL_Event event; SDL_PollEvent(&event);)
        DeliverWindowEvent(event);
}

void Window::Present() {
    Graphics::DrawScene();
    SDL_GL_SwapWindow(mWindow.get());
}

Bitmap Window::Screenshot() {
    Graphics::DrawScene();
    mGpu->SetTarget(nullptr, {Vec2(0), Screen::Size()});
    return mGpu->ReadPixels();
}

bool Window::ShowError(const std::string& rText) const {
    if (mIsOffscreen)
        return false;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(mWindow.get()), rText.c_str(),
                                 mWindow.get()) == 0)
        return true;
    Log::Warning("Cannot show a message box: {0}", SDL_GetError());
    return false;
}

void Window::ReadSize() {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(mWindow.get(), &size.x, &size.y);
    Screen::SetSize(size);
}

} // namespace Orvane

#ifdef __SANITIZE_ADDRESS__
/// The graphics driver would be unloaded with the last window, and what it keeps for good would then look leaked.
extern "C" int dlclose(void*) {
    return 0;
}

/// The window library leaves the desktop's message bus open on purpose.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus\n";
}
#endif
