/*
 * Turns the command line into a running game: options are parsed into two strings, and Play sets
 * up the folder, types, window and audio before entering the main loop.
 */
#include "engine/app/CommandLine.h"
#include "engine/app/MainLoop.h"
#include "engine/app/ProgramRun.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Paths.h"
#include "game/GameTypes.h"

namespace {

using namespace Orvane;

void Play(const std::string& rDataFolder, const std::string& rSize) {
    WindowOptions options{.Title = "Mossgrove"};
    if (!rSize.empty())
        options.Size = Window::ParseSize(rSize);
    // Comes before the run and window exist; an empty string keeps the default folder.
    if (!rDataFolder.empty())
        Paths::SetDataFolder(rDataFolder);
    Game::RegisterTypes();

    // Declared before the window, so it is destroyed after it, also when an exception leaves Play.
    ProgramRun run;
    Window window(options);
    AudioDevice::Instance().Open();
    run.Start();
    RunMainLoop(window);
    if (!run.Finish())
        throw ReportedError("The game could not start.");
}

} // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    std::string size;
    CLI::App app("Mossgrove: open boxes, merge cats and carry their gold across ten planets.");
    app.add_option("--data-dir", dataFolder, "Where the saved game and the log are kept")->type_name("DIR");
    app.add_option("--size", size, "The window's size in pixels; by default it fits the desktop")->type_name("WxH");
    return RunCommandLine(app, argc, argv, [&] { Play(dataFolder, size); });
}
