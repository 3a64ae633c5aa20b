#pragma once

#include "engine/base/Ptr.h"
#include "engine/render/Bitmap.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace Orvane {

class Gpu;

struct WindowOptions {
    std::string Title;
    /// None: the reference size, shrunk to fit the desktop. On a display, the window is never smaller than
    /// Screen::SmallestSize, unless the desktop itself is.
    std::optional<glm::ivec2> Size;
    /// Draws the same pixels with no display.
    bool IsOffscreen = false;
};

/// The one window, with its OpenGL ES context. It keeps `Screen` up to date.
class Window {
public:
    /// Throws IoError with one line for the player.
    explicit Window(const WindowOptions& rOptions);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// "480x854"; throws FormatError for anything but a size that a window can have.
    static glm::ivec2 ParseSize(std::string_view rText);

    /// Passes what has happened on to `Input` and `Application`.
    void PumpEvents();
    /// Draws the scene and shows it.
    void Present();
    /// Draws the scene and returns the picture.
    Bitmap Screenshot();
    /// Shows the text in a message box over the window until the player closes it. False when there is no box, as
    /// offscreen.
    bool ShowError(const std::string& rText) const;

private:
    /// Holds the video system open.
    struct Video {
        explicit Video(bool bOffscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    void ReadSize();

    Video mVideo;
    bool mIsOffscreen;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mWindow;
    std::unique_ptr<void, void (*)(void*)> mContext;
    Ptr<Gpu> mGpu;
};

} // namespace Orvane
