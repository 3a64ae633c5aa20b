/*
 * Command-line program that plays a script against the game. main binds the options to an Options
 * object and hands Run to RunCommandLine as a callback. Run converts the time and size from text,
 * opens the script, prepares the folder and the types, and then creates the Driver and gives it to
 * RunScript.
 */
#include "engine/app/CommandLine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "game/GameTypes.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Script.h"

#include <fmt/chrono.h>

#include <iomanip>
#include <iostream>
#include <sstream>

namespace {

using namespace Orvane;

constexpr std::string_view StandardInput = "-";

struct Options {
    std::string DataFolder;
    // This and Size stay text until Run parses them; an empty one leaves the driver's default.
    std::string Now;
    std::string Size;
    std::string Script;
    Drive::DriverOptions Driver;
};

Time::LocalTime ParseTime(const std::string& rText) {
    std::tm fields{};
    std::istringstream text(rText);
    text >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    // Both timegm and gmtime work in UTC, so the digits pass through unchanged in any time zone.
    // timegm also carries over: 2027-02-31 becomes 2027-03-03, which differs from the text and is
    // refused below.
    const std::time_t seconds = timegm(&fields);
    // The reader accepts a text that stops early, or the 31st of February; neither is written back the same.
    if (fmt::format("{0:%FT%T}", fmt::gmtime(seconds)) != rText)
        throw FormatError("\"{0}\" is no time such as 2027-03-01T12:00:00", rText);
    return Time::LocalTime(std::chrono::seconds(seconds));
}

void Run(Options rOptions) {
    if (!rOptions.Now.empty())
        rOptions.Driver.Now = ParseTime(rOptions.Now);
    if (!rOptions.Size.empty())
        rOptions.Driver.Size = Window::ParseSize(rOptions.Size);
    const bool isPiped = rOptions.Script == StandardInput;
    // A script file is read whole before the launch. Piped input is instead read line by line
    // while the game runs, so another program can send commands in answer to the output.
    std::istringstream file(isPiped ? "" : Files::ReadText(rOptions.Script));

    // The folder and the types must be set up first, because the Driver's constructor already
    // launches the game and runs a frame.
    Paths::SetDataFolder(rOptions.DataFolder);
    Game::RegisterTypes();
    Drive::Driver driver(rOptions.Driver);
    Drive::RunScript(driver, isPiped ? std::cin : file, rOptions.Script, std::cout);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Mossgrove from a script, without a display and as fast as it can.");
    app.add_option("--data-dir", options.DataFolder, "Where the saved game is kept")->type_name("DIR")->required();
    app.add_option("--seed", options.Driver.Seed, "Seeds the game's chance")->type_name("N")->capture_default_str();
    app.add_option("--now", options.Now, "The wall clock at launch")->type_name("2027-03-01T12:00:00");
    app.add_option("--size", options.Size, "The window's size in pixels (720x1280)")->type_name("WxH");
    app.add_option("--leaderboard", options.Driver.Leaderboard, "A leaderboard service in place of the build's")
        ->type_name("URL");
    app.add_option("SCRIPT", options.Script, "The script; - reads standard input")->required();
    app.footer(Drive::ScriptHelp());
    return RunCommandLine(app, argc, argv, [&] { Run(options); });
}
