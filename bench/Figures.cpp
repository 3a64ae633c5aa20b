/*
 * Runs the game's trials and the floor program as child processes, reads the "name value" lines
 * that they print, and reports figures made from them. Figures go to standard output, and the
 * numbers behind a ratio to standard error. The order of the reports matters: the steady trial
 * leaves the frame that each floor run draws, and the launch trial leaves the saved game that the
 * store check opens.
 */
#include "bench/Figures.h"

#include "bench/Meters.h"
#include "bench/Trials.h"
#include "engine/base/Errors.h"
#include "engine/base/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "tools/drive/SavedGame.h"

namespace Orvane::Bench {
namespace {

/// The machine's speed drifts, so the two sides of a ratio are measured by turns and the medians compared.
constexpr int FrameRounds = 5;
constexpr int LaunchRounds = 9;

using Readings = std::map<std::string, double>;

/// Adds "launch_ms" for a program that says when it was ready.
Readings RunProgram(const char* rProgram, const std::string& rArguments) {
    // With exec the program takes the place of the shell that popen starts, so pclose gets the
    // program's own exit status.
    const std::string command = fmt::format("exec '{0}' {1}", (Paths::ProgramFolder() / rProgram).string(), rArguments);
    const double start = NowMilliseconds();
    std::FILE* output = popen(command.c_str(), "r");
    Readings readings;
    char name[32];
    // At most 31 characters fit beside the terminator in name. Reading stops at the end of the
    // output or at the first text that is no name with a number; a repeated name keeps its last
    // value.
    for (double value = 0; output && std::fscanf(output, "%31s %lf", name, &value) == 2;)
        readings[name] = value;
    if (!output || pclose(output) != 0)
        throw IoError("This failed: {0}", command);
    // Both times come from the same clock, though from two processes: a start at 5000 and a
    // "ready_at" of 5420 give 420 ms, the start of the shell included.
    if (readings.contains("ready_at"))
        readings["launch_ms"] = readings["ready_at"] - start;
    return readings;
}

// Each run of a trial gets a fresh save, so what an earlier round did to it has no effect.
// LastPlayed is the moment of writing, which leaves hardly any time away before the game starts.
void WriteSavedGame(const std::filesystem::path& rFolder, const Trial& rTrial) {
    Paths::SetDataFolder(rFolder);
    Drive::ReplaceStore(Drive::SaveOf(
        {.PlanetID = 10, .Cats = rTrial.Cats, .Gold = 1e80, .TechLevel = 7, .LastPlayed = Time::LocalNow()}));
    Runtime::Shutdown();
}

class Bench {
public:
    explicit Bench(std::filesystem::path rFolder) : mFolder(std::move(rFolder)) {}

    const std::filesystem::path& Folder() const { return mFolder; }

    // The save goes into the trial's own subfolder, while the program is told the parent folder
    // and the trial's name. An unknown name throws before anything is written.
    Readings Game(std::string_view rTrial) const {
        WriteSavedGame(mFolder / rTrial, TrialNamed(rTrial));
        return RunProgram("mossgrove-bench", fmt::format("--trial {0} --data-dir '{1}'", rTrial, mFolder.string()));
    }

    /// Only after the steady trial.
    Readings Floor(int nFrames) const {
        return RunProgram("mossgrove-bench-floor",
                          fmt::format("'{0}' {1}", (mFolder / "steady" / CapturedFrame).string(), nFrames));
    }

private:
    std::filesystem::path mFolder;
};

void Explain(double fValue, double fBase, const char* rUnit) {
    // Without the flush, the explanation could appear before the figure that it explains.
    std::fflush(stdout);
    fmt::print(stderr, "    ({0:.2f} against {1:.2f} {2})\n", fValue, fBase, rUnit);
}

void ReportRatio(const char* rName, double fValue, double fBase, const char* rUnit) {
    Report(rName, fValue / fBase);
    Explain(fValue, fBase, rUnit);
}

void ReportFrames(const Bench& rBench) {
    std::vector<double> game, floor, drawCalls;
    for (int round = 0; round < FrameRounds; ++round) {
        const Readings steady = rBench.Game("steady");
        game.push_back(steady.at("frame_ms"));
        drawCalls.push_back(steady.at("draw_calls"));
        // Has to follow the steady trial of the same round, whose captured frame it draws.
        floor.push_back(rBench.Floor(TimedFrames).at("frame_ms"));
    }
    ReportRatio("frame_vs_floor", Median(game), Median(floor), "ms");
    const Readings busy = rBench.Game("busy");
    ReportRatio("worst_frame_vs_median", busy.at("worst_frame_ms"), busy.at("frame_ms"), "ms");
    Report("draw_calls", std::ranges::max(drawCalls));
}

void ReportLaunch(const Bench& rBench) {
    std::vector<double> game, floor;
    for (int round = 0; round < LaunchRounds; ++round) {
        game.push_back(rBench.Game("launch").at("launch_ms"));
        // One timed frame will do, as the floor reports "ready_at" before it times any, and Median
        // throws on an empty list.
        floor.push_back(rBench.Floor(1).at("launch_ms"));
    }
    ReportRatio("launch_vs_floor", Median(game), Median(floor), "ms");
}

/// SQLite's own check of the saved game that the launch trial played, which every launch runs on the file that it has
/// just opened.
void ReportStoreCheck(const Bench& rBench) {
    const std::filesystem::path file = rBench.Folder() / "launch" / KeyValueStore::FileName;
    std::vector<double> milliseconds;
    for (int round = 0; round < LaunchRounds; ++round) {
        // The time covers the Database object from its making to its end, not the check alone.
        const double start = NowMilliseconds();
        if (const std::optional<std::string> fault = Database(file).FaultOfQuickCheck())
            throw IoError("The saved game of the launch trial {0}", *fault);
        milliseconds.push_back(NowMilliseconds() - start);
    }
    Report("store_check_ms", Median(milliseconds));
    Report("store_pages", static_cast<double>(Database(file).PageCount()));
}

} // namespace

void PrintFigures(const std::filesystem::path& rFolder, bool bSkipsLongPlay) {
    const Bench bench(rFolder);
    ReportFrames(bench);
    ReportLaunch(bench);
    ReportStoreCheck(bench);
    ReportRatio("memory_vs_floor", bench.Game("tour").at("memory_mb"), bench.Floor(TimedFrames).at("memory_mb"), "MB");
    Report("popup_frames", bench.Game("popups").at("popup_frames"));
    if (bSkipsLongPlay)
        return;
    const Readings longPlay = bench.Game("long");
    // 200 MB early and 210 MB late give (1.05 - 1) * 100 = 5 percent.
    Report("growth_percent", (longPlay.at("late_mb") / longPlay.at("early_mb") - 1) * 100);
    Explain(longPlay.at("late_mb"), longPlay.at("early_mb"), "MB");
}

} // namespace Orvane::Bench
