/*
 * Plays the game without a person: it posts input events, advances the game by frames of fixed
 * length and reads the scene. Input, waiting and dragging all go through RunFrame, which ends in
 * CheckLog, so an error the game logs becomes a DriveError at the step that caused it unless it
 * was allowed. Launch and Quit bracket one run, and Restart joins them. Waits are counted on the
 * game's clock and not on that of the machine.
 */
#include "tools/drive/Driver.h"

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/Random.h"
#include "engine/http/HttpTransfer.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "net/leaderboard/HttpApi.h"
#include "tools/drive/Inspection.h"

#include <thread>
#include <utility>

namespace Orvane::Drive {
namespace {

constexpr int DragFrames = 8;

// Asked anew at each call, so a change of the target rate during a run takes effect with the next
// frame.
double FrameSeconds() {
    return 1.0 / Application::TargetFrameRate();
}

Vec2 CenterOfObject(const SceneObject& rObject) {
    const std::optional<Rect> rect = WindowRect(rObject);
    if (!rect)
        throw DriveError("{0} has no place in the window", rObject.Path());
    return rect->Center();
}

} // namespace

Driver::Driver(DriverOptions rOptions)
    : mOptions(std::move(rOptions)), mSink([this](Log::Level nLevel, std::string_view rText) {
          if (nLevel == Log::Level::Error)
              mErrors.emplace_back(rText);
      }) {
    // Stands last because it already runs the game, whose errors the sink must be there to
    // collect.
    Launch(std::nullopt);
}

void Driver::RunFrame() {
    // The network does not run on the manual clock, so its replies would otherwise come minutes late.
    if (HttpTransfer::AnyUnderWay())
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds()));
    FrameLoop::RunFrame(FrameSeconds(), mDraw);
    CheckLog();
}

void Driver::Wait(double fSeconds) {
    const double end = Time::RealSinceStartup() + fSeconds;
    // The half frame rounds to the nearest number of frames and absorbs rounding errors of the
    // clock. At 60 frames a second, 0.1 s runs 6 frames, 0.02 s runs 1 and 0.005 s none.
    while (Time::RealSinceStartup() + FrameSeconds() / 2 < end)
        RunFrame();
}

void Driver::Until(const std::function<bool()>& rCondition, std::string_view rWhat) {
    const double end = Time::RealSinceStartup() + PatienceSeconds;
    // A condition that already holds costs no frame, and it is tested once more after the last
    // frame before time is called up.
    while (!rCondition()) {
        if (Time::RealSinceStartup() >= end)
            throw DriveError("Waited {0} s in vain for {1}", PatienceSeconds, rWhat);
        RunFrame();
    }
}

void Driver::Until(std::string_view rPath) {
    Until([rPath] { return static_cast<bool>(Scene::Current().Find(rPath)); }, rPath);
}

void Driver::UntilGone(std::string_view rPath) {
    Until([rPath] { return !Scene::Current().Find(rPath); }, fmt::format("{0} to go", rPath));
}

void Driver::Away(double fSeconds) {
    Application::SetFocused(false);
    const std::chrono::duration<double> absence(fSeconds);
    // The clock is moved while the game is out of focus and no frame runs, so on regaining focus
    // it finds the whole absence at once.
    Time::SetLocalNow(Time::LocalNow() + std::chrono::round<std::chrono::milliseconds>(absence));
    Application::SetFocused(true);
    RunFrame();
}

void Driver::Tap(Vec2 rPoint) {
    SetButton(true, rPoint);
    SetButton(false, rPoint);
}

void Driver::Drag(Vec2 rFrom, Vec2 rTo) {
    DragTowards(rFrom, [rTo] { return rTo; });
}

void Driver::Drag(std::string_view rFrom, std::string_view rTo) {
    // Both paths are resolved before the button goes down, so a missing object throws without
    // leaving a press behind. The target is then followed as it moves; once it is destroyed or
    // inactive, its last known centre serves.
    DragTowards(CenterOf(rFrom), [target = Get(rTo), point = CenterOf(rTo)]() mutable {
        if (target && target->IsActive())
            point = CenterOfObject(*target);
        return point;
    });
}

void Driver::Strike(Key nKey) {
    // Press and release get a frame each, so the game sees the key held for one frame.
    for (const bool isDown : {true, false}) {
        Input::Post(KeyEvent{nKey, isDown});
        RunFrame();
    }
}

void Driver::Type(std::string rText) {
    Input::Post(TextEvent{std::move(rText)});
    RunFrame();
}

Handle<SceneObject> Driver::Get(std::string_view rPath) const {
    Handle<SceneObject> object = Scene::Current().Find(rPath);
    if (!object)
        throw DriveError("No active object is at {0}", rPath);
    return object;
}

Vec2 Driver::CenterOf(std::string_view rPath) const {
    return CenterOfObject(*Get(rPath));
}

std::string Driver::TextOf(std::string_view rPath) const {
    const std::optional<std::string> text = ShownText(*Get(rPath));
    if (!text)
        throw DriveError("{0} shows no text", rPath);
    return *text;
}

std::string Driver::Tree(std::string_view rPath) const {
    if (!rPath.empty())
        return DescribeTree(*Get(rPath));
    std::string lines;
    for (const Ptr<SceneObject>& root : Scene::Current().Roots())
        lines += DescribeTree(*root);
    return lines;
}

Window& Driver::GetWindow() {
    // The window is made at the first request, with the size the options hold then, and kept for
    // later ones.
    return mWindow ? *mWindow : mWindow.emplace(WindowOptions{.Size = mOptions.Size, .IsOffscreen = true});
}

void Driver::AllowError(std::string rText) {
    mAllowedErrors.push_back(std::move(rText));
}

void Driver::Restart(const std::optional<SavedGame>& rSavedGame) {
    // Carries the game's clock over, so the new run goes on from the present time and not from the
    // time the driver was first given.
    mOptions.Now = Time::LocalNow();
    Quit();
    Launch(rSavedGame);
}

void Driver::Quit() {
    // The folders are read before the run is ended and set again afterwards, so that a following
    // Launch finds the same ones.
    const std::filesystem::path dataFolder = Paths::DataFolder();
    const std::filesystem::path contentFolder = Paths::ContentFolder();
    const std::filesystem::path fontFolder = Paths::FontFolder();
    // Without a run there is nothing to finish, and that does not count as a failed start.
    const bool hasStarted = !mRun || mRun->Finish();
    mRun.reset();
    Paths::SetDataFolder(dataFolder);
    Paths::SetContentFolder(contentFolder);
    Paths::SetFontFolder(fontFolder);
    // Comes before the check of the start, so a logged error, which says more, is the one thrown.
    CheckLog();
    if (!hasStarted)
        throw DriveError("The game could not start");
}

void Driver::Launch(const std::optional<SavedGame>& rSavedGame) {
    // Seed, clock and screen size are set before the run starts, so that its very first frame
    // already depends on them.
    Random::Seed(mOptions.Seed);
    Time::SetLocalNow(mOptions.Now.value_or(Time::LocalNow()));
    Screen::SetSize(mOptions.Size);
    if (!mOptions.Leaderboard.empty())
        Game::Net::HttpApi::Instance().SetHttpUri(mOptions.Leaderboard);
    mRun.emplace();
    // The saved game has to be in the store before Start, and can only be put there once the run
    // exists.
    if (rSavedGame)
        ReplaceStore(*rSavedGame);
    mRun->Start(mOptions.Scene);
    // Bypasses the driver's own RunFrame, so errors logged while starting wait in mErrors until
    // the next frame or Quit; AllowError can still be called for them in between.
    FrameLoop::RunFrame(FrameSeconds());
}

/// A release also runs the frame without a touch, which is when the stage acts on it.
void Driver::SetButton(bool bIsDown, Vec2 rPoint) {
    // Only a press has to lie inside the window; a drag may end outside it.
    if (bIsDown && !Rect{Vec2(0), Screen::Size()}.Contains(rPoint))
        throw DriveError("The point {0:.0f}, {1:.0f} is outside the window", rPoint.x, rPoint.y);
    Input::Post(MouseButtonEvent{MouseButton::Left, bIsDown, Screen::FlipY(rPoint)});
    RunFrame();
    if (!bIsDown)
        RunFrame();
}

void Driver::DragTowards(Vec2 rFrom, const std::function<Vec2()>& rTarget) {
    SetButton(true, rFrom);
    Vec2 point = rFrom;
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // The steps go from 1/8 to 8/8 of the way, so the last move lands on the target itself,
        // wherever it is by then. The release uses that same point.
        point = Lerp(rFrom, rTarget(), static_cast<float>(frame) / DragFrames);
        Input::Post(MouseMoveEvent{Screen::FlipY(point)});
        RunFrame();
    }
    SetButton(false, point);
}

void Driver::CheckLog() {
    // The list is emptied before it is searched, so an error that has thrown once is not reported
    // again by a later check.
    for (const std::string& error : std::exchange(mErrors, {})) {
        // An allowed text may stand anywhere within the error, so a part of the message is enough.
        const auto allows = [&](const std::string& rText) { return error.find(rText) != std::string::npos; };
        if (std::ranges::none_of(mAllowedErrors, allows))
            throw DriveError("The game logged an error: {0}", error);
    }
}

} // namespace Orvane::Drive
