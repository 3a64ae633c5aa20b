/*
 * Prints the benchmark figures of the game, or runs a single named trial, after registering the
 * game's types. Without --trial, PrintFigures gets the folder and the --quick flag; with it, the
 * flag is not read.
 */
#include "bench/Figures.h"
#include "bench/Trials.h"
#include "engine/app/CommandLine.h"
#include "engine/platform/Paths.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
    using namespace Orvane;
    std::string folder = Paths::ProgramFolder().parent_path() / "bench";
    std::string trial;
    bool isQuick = false;
    CLI::App app("Measures Mossgrove on a full map, without a display, against a bare program that draws the same.");
    app.add_flag("--quick", isQuick, "Leaves out growth_percent, which plays eight hours of game time");
    app.add_option("--data-dir", folder, "Each trial keeps its game in a folder below this")->type_name("DIR");
    app.add_option("--trial", trial, "Runs one trial from the game that it has there, as for a profiler")
        ->type_name("launch|steady|busy|popups|tour|long");
    return RunCommandLine(app, argc, argv, [&] {
        Game::RegisterTypes();
        if (trial.empty())
            return Bench::PrintFigures(folder, isQuick);
        // Must come before the run: the trial "steady" gets the folder steady below the chosen
        // one.
        Paths::SetDataFolder(std::filesystem::path(folder) / trial);
        Bench::TrialNamed(trial).Run();
    });
}
