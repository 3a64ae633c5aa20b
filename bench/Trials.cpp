/*
 * Holds the trials and the table that ties each name to the cats of its saved game and to the
 * function that plays it. The launch trial runs the game's own main loop; the others steer a
 * Session, which has already passed the loading view and warmed up when its constructor returns.
 * Each prints its results through Report, and the names used there are the keys that Figures.cpp
 * looks up.
 */
#include "bench/Trials.h"

#include "bench/Capture.h"
#include "bench/Meters.h"
#include "bench/Session.h"
#include "engine/app/Application.h"
#include "engine/app/MainLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/task/Wait.h"
#include "game/screens/common/Popups.h"
#include "game/world/Player.h"
#include "game/world/stage/StageRoot.h"
#include "tools/drive/Inspection.h"
#include "ui/view/ViewManager.h"

#include <GLES2/gl2.h>

namespace Orvane::Bench {
namespace {

namespace ViewName = Game::ViewName;

constexpr int FullMap = 24;

// The order of the tests matters: the stage is asked for its cats only once the main panel is
// there and the loading view is gone. The count must match the saves, whose maps are full.
bool IsPlayable() {
    const Scene& scene = Scene::Current();
    return scene.Find("MainPanel") && !scene.Find("LoadingView") &&
           Game::StageRoot::Instance().GetCurCatsNumber() == FullMap;
}

Task<> QuitOncePlayable() {
    // Waits before the first test, so nothing is looked up until a frame has ended.
    do
        co_await Wait::EndOfFrame();
    while (!IsPlayable());
    // Counts the drawing still under way as part of the launch.
    glFinish();
    Report("ready_at", NowMilliseconds());
    Application::Quit();
}

/// In real time, by the game's own main loop.
void Launch() {
    ProgramRun run;
    Window window({.Size = Screen::ReferenceSize, .IsOffscreen = true});
    AudioDevice::Instance().Open();
    run.Start();
    // Must be called before the main loop, since its Quit is what ends that loop.
    QuitOncePlayable();
    RunMainLoop(window);
    if (!run.Finish())
        throw ReportedError("The game could not start.");
}

void Steady() {
    Session game;
    for (int frame = 0; frame < TimedFrames; ++frame)
        game.RunFrame();
    Report("frame_ms", Median(game.FrameMilliseconds()));
    Report("draw_calls", game.MostDrawCalls());
    // Comes after the reports, so reading the textures back costs no timed frame, and while the
    // session still holds its window open.
    CaptureFrame(Paths::DataFolder() / CapturedFrame);
}

void Busy() {
    constexpr int Rounds = 6;
    Session game;
    for (int round = 0; round < Rounds; ++round) {
        game.MergeTwoCats();
        game.MergeTwoCats();
        game.BrowseTheShop();
    }
    Report("frame_ms", Median(game.FrameMilliseconds()));
    // The 99th percentile keeps a few stray frames from deciding the figure: of 1001 sorted times
    // it takes index 990, which leaves ten above it.
    Report("worst_frame_ms", Percentile(game.FrameMilliseconds(), 99));
}

/// The frame that sees the finger lift is the first. The pop-up is whole when it has all the pictures that it shows at
/// rest.
int FramesToPopup(Session& rGame, std::string_view rButton) {
    constexpr int WatchedFrames = 10;
    const Handle<SceneObject> popups = Game::Core::ViewManager::Instance().PopupRoot;
    std::vector<int> pictures;
    // Takes the place of the session's own drawing, so these frames are counted but neither
    // presented nor timed.
    rGame.SetDrawing([&] { pictures.push_back(Drive::CountPictures(*popups)); });
    rGame.Tap(rButton);
    for (int frame = 0; frame < WatchedFrames; ++frame)
        rGame.RunFrame();
    // Must come before the pop-up closes: further counts would change the last one, which stands
    // for the pop-up at rest. The function also refers to the local list and must not outlive it.
    rGame.SetDrawing(nullptr);
    // With a last count of 0, the search below would accept the very first frame and report 0.
    if (pictures.back() == 0)
        throw Drive::DriveError("{0} opened nothing", rButton);
    rGame.ClosePopups();
    // Lets the game settle before the next button is tried.
    rGame.Wait(2);
    // The first count is that of the press.
    return static_cast<int>(std::ranges::find_if(pictures, [&](int nCount) { return nCount >= pictures.back(); }) -
                            pictures.begin());
}

void Popups() {
    Session game;
    int most = 0;
    for (const char* button : {"CatteryBtn", "TechnologyBtn", "SpeedUpBtn", "TurnPlateBtn", "UniverseBtn",
                               "TopPanel/Gold", "TopPanel/Diamonds"})
        most = std::max(most, FramesToPopup(game, button));
    Report("popup_frames", most);
}

void Tour() {
    Session game;
    // No service runs beside the benchmark.
    game.AllowError("The leaderboard service gave no board");
    Game::Player& player = Game::Player::Instance();
    for (const Game::Planet& planet : player.StageMgr.Planets) {
        player.ChangeDisplayPlanet(planet.PlanetID);
        game.Wait(2);
    }
    for (const char* view : {ViewName::CatShop,
                             ViewName::Technology,
                             ViewName::SpeedUp,
                             ViewName::DiamondExchange,
                             ViewName::GoldUnits,
                             ViewName::GoldShortage,
                             ViewName::Hint,
                             ViewName::Gift,
                             ViewName::TreasureBox,
                             ViewName::LuckyWheel,
                             ViewName::OfflineEarnings,
                             ViewName::NewCat,
                             ViewName::ShareInvitation,
                             ViewName::UniverseMap,
                             ViewName::Handbook,
                             ViewName::Leaderboard,
                             ViewName::Settings,
                             ViewName::AvatarPicker,
                             ViewName::PlanetCondition,
                             ViewName::OccupyPlanet,
                             ViewName::PlanetComplete}) {
        Game::Popups::Open(view);
        game.Wait(1);
        game.Scroll();
        game.ClosePopups();
    }
    // The peak rather than the present size, so a view that has closed again still counts with
    // what it took while open.
    Report("memory_mb", MemoryMegabytes("VmHWM:"));
}

/// The technologies play on by themselves. Every ten minutes the player looks in, and only those frames are drawn.
void LongPlay() {
    // 48 looks at 600 seconds each make 28800 seconds, or eight hours of play.
    constexpr double SecondsBetweenLooks = 600;
    constexpr int Looks = 48;
    Session game;
    const double start = Time::RealSinceStartup();
    for (int look = 1; look <= Looks; ++look) {
        // Each look is set from the common start, so the time that a look itself takes does not
        // add up. If the first ends at 612 seconds, 588 remain until the second.
        game.PassUnseen(start + look * SecondsBetweenLooks - Time::RealSinceStartup());
        // A pop-up left from the unseen stretch could stand in the way of the drag.
        game.ClosePopups();
        game.MergeTwoCats();
        game.ClosePopups();
        game.BrowseTheShop();
        // Empties the record at each look, so the benchmark's own list does not grow along with
        // the memory that is measured.
        game.StartTiming();
        // The first look has by then been through the shop, so what that loads once is not taken
        // for growth.
        if (look == 1)
            Report("early_mb", MemoryMegabytes("VmRSS:"));
    }
    Report("late_mb", MemoryMegabytes("VmRSS:"));
}

} // namespace

const Trial& TrialNamed(std::string_view rName) {
    // With no two of a kind, the map stays full whatever the technologies do.
    const std::map<int, int> unmergeable = Drive::OneOfEach(FullMap);
    // 23 cats of level 8 and one of level 24 fill the map and leave plenty to merge.
    const std::map<int, int> mergeable{{8, FullMap - 1}, {FullMap, 1}};
    // Built on the first call and kept, so the returned reference stays valid; the maps made in
    // later calls go unused.
    static const Trial Trials[] = {{"launch", unmergeable, Launch}, {"steady", unmergeable, Steady},
                                   {"busy", mergeable, Busy},       {"popups", unmergeable, Popups},
                                   {"tour", unmergeable, Tour},     {"long", mergeable, LongPlay}};
    const auto* trial = std::ranges::find(Trials, rName, &Trial::Name);
    if (trial == std::end(Trials))
        throw ArgumentError("There is no trial \"{0}\"", rName);
    return *trial;
}

} // namespace Orvane::Bench
