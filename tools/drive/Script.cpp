/*
 * Plays a script on a Driver, line by line. RunScript wraps each line in Arguments, and RunLine
 * finds the first word in the Commands table and calls the function there, which takes the
 * remaining words and drives the game. Failures travel up as exceptions to RunScript, which adds
 * the place and ends the script at the first one.
 */
#include "tools/drive/Script.h"

#include "engine/platform/Files.h"
#include "engine/services/local/LocalAdverts.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Driver.h"

#include <istream>
#include <ostream>

namespace Orvane::Drive {
namespace {

/// What one command works with.
struct Call {
    Driver& Game;
    // Reading takes words off the front, so a command must read its arguments in the order of its
    // Usage.
    Arguments& Line;
    std::filesystem::path ScriptFolder;
    std::ostream& Output;
};

void Tap(const Call& rCall) {
    rCall.Game.Tap(rCall.Line.NextIsNumber() ? rCall.Line.Point() : rCall.Game.CenterOf(rCall.Line.Word()));
}

void Drag(const Call& rCall) {
    if (rCall.Line.NextIsNumber()) {
        // The first point is read in a statement of its own, because C++ does not fix the order in
        // which a call's arguments are evaluated. Read within one call, start and end could change
        // places. The same goes for the paths below.
        const Vec2 from = rCall.Line.Point();
        rCall.Game.Drag(from, rCall.Line.Point());
    } else {
        const std::string from = rCall.Line.Word();
        rCall.Game.Drag(from, rCall.Line.Word());
    }
}

void Strike(const Call& rCall) {
    const std::string name = rCall.Line.Rest();
    const std::optional<Key> key = KeyNamed(name);
    if (!key)
        throw DriveError("There is no key \"{0}\"", name);
    rCall.Game.Strike(*key);
}

void Tree(const Call& rCall) {
    // The flush lets a program that reads the output through a pipe see the tree before the next
    // command runs.
    rCall.Output << rCall.Game.Tree(rCall.Line.IsEmpty() ? "" : rCall.Line.Word()) << std::flush;
}

void Expect(const Call& rCall) {
    // The path must be taken before Rest, which yields what is left as the expected text. The
    // comparison is exact and made once, so a script has to wait beforehand for a text that
    // appears later.
    const std::string shown = rCall.Game.TextOf(rCall.Line.Word());
    if (shown != rCall.Line.Rest())
        throw DriveError("The text is {0:?}", shown);
}

void Shot(const Call& rCall) {
    // A relative name starts from the working folder, not from the script's folder as in Restart.
    const std::filesystem::path file = std::filesystem::absolute(rCall.Line.Word());
    Files::WriteBytes(file, rCall.Game.GetWindow().Screenshot().ToPng());
}

void Restart(const Call& rCall) {
    if (rCall.Line.IsEmpty())
        rCall.Game.Restart();
    else
        rCall.Game.Restart(ReadSavedGame(rCall.ScriptFolder / rCall.Line.Word()));
}

void Adverts(const Call& rCall) {
    using enum LocalAdverts::Mode;
    const std::map<std::string, LocalAdverts::Mode> modes{
        {"ok", Ok}, {"validated", Validated}, {"no-fill", NoFill}, {"aborted", Aborted}};
    const std::string name = rCall.Line.Word();
    if (!modes.contains(name))
        throw DriveError("There is no advert mode \"{0}\"", name);
    LocalAdverts::SetMode(modes.at(name));
}

struct Command {
    std::string_view Name;
    std::string_view Usage;
    std::string_view Purpose;
    void (*Run)(const Call&);
};

// Both RunLine and ScriptHelp read this table, so a new entry is at once callable and listed in
// the help.
constexpr Command Commands[] = {
    {"wait", "SECONDS", "runs frames; the wall clock moves with them",
     [](const Call& rCall) { rCall.Game.Wait(rCall.Line.Number()); }},
    {"until", "PATH", "runs frames until that object is active; fails after 30 s",
     [](const Call& rCall) { rCall.Game.Until(rCall.Line.Word()); }},
    {"until-gone", "PATH", "runs frames until that object is not active; fails after 30 s",
     [](const Call& rCall) { rCall.Game.UntilGone(rCall.Line.Word()); }},
    {"tap", "PATH | X Y", "presses and releases; X and Y are window pixels from the top left", Tap},
    {"drag", "PATH PATH | X Y X Y", "presses, moves over several frames and releases", Drag},
    {"key", "NAME", "presses and releases a key, such as F1 or Return", Strike},
    {"type", "TEXT", "types a text", [](const Call& rCall) { rCall.Game.Type(rCall.Line.Rest()); }},
    {"away", "SECONDS", "loses focus, moves the wall clock (also backwards) and regains focus",
     [](const Call& rCall) { rCall.Game.Away(rCall.Line.Number()); }},
    {"adverts", "MODE", "ok, validated, no-fill or aborted: how the next adverts behave", Adverts},
    {"restart", "[FILE]", "quits and launches again; FILE, beside the script, is a saved game of KEY VALUE lines",
     Restart},
    {"tree", "[PATH]", "prints each active object's path, window rectangle, text and sprite name", Tree},
    {"expect", "PATH TEXT", "fails unless the object's text is that", Expect},
    {"allow-error", "TEXT", "logged errors containing that text do not fail the run",
     [](const Call& rCall) { rCall.Game.AllowError(rCall.Line.Rest()); }},
    {"shot", "FILE.png", "saves a screenshot", Shot},
};

void RunLine(const Call& rCall) {
    if (rCall.Line.IsEmpty())
        return;
    const std::string name = rCall.Line.Word();
    if (name.starts_with('#'))
        return;
    const auto* command = std::ranges::find(Commands, name, &Command::Name);
    if (command == std::end(Commands))
        throw DriveError("There is no such command");
    command->Run(rCall);
    // Only the command knows how many words it takes, so the check for leftovers follows the run.
    // A line with a word too many has had its effect by the time it fails.
    rCall.Line.ExpectEnd();
}

} // namespace

std::string ScriptHelp() {
    std::string help = "Commands (a PATH is the tail of a scene path, in double quotes if it has spaces):\n";
    // Name and usage are padded to 26 columns to line up the purposes: "tap PATH | X Y" has 14
    // characters and gets 12 spaces.
    for (const Command& command : Commands)
        help += fmt::format("  {0:<26}{1}\n", fmt::format("{0} {1}", command.Name, command.Usage), command.Purpose);
    return help;
}

void RunScript(Driver& rDriver, std::istream& rScript, const std::filesystem::path& rFile, std::ostream& rOutput) {
    int number = 0;
    std::string line;
    try {
        while (std::getline(rScript, line)) {
            ++number;
            Arguments arguments(line);
            RunLine({rDriver, arguments, rFile.parent_path(), rOutput});
        }
        // Replaces the last command in the message below, so that a failure to quit is not blamed
        // on it. The number stays that of the last line read.
        line = "(quitting)";
        rDriver.Quit();
    } catch (const std::exception& rError) {
        // A failed third line "tap Play" in a.txt reads "a.txt:3: tap Play: " and then the reason.
        throw DriveError("{0}:{1}: {2}: {3}", rFile.string(), number, line, rError.what());
    }
}

} // namespace Orvane::Drive
