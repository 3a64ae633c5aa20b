#pragma once

#include "engine/app/ProgramRun.h"
#include "engine/app/Window.h"
#include "engine/base/Time.h"
#include "engine/input/Key.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "tools/drive/SavedGame.h"

namespace Orvane::Drive {

/// A step that the driver could not take, or an error that the game logged.
struct DriveError : Error {
    using Error::Error;
};

/// Nothing listens on port 0, so this keeps a run off the leaderboard of a game that is being played.
inline constexpr const char* NoLeaderboard = "http://127.0.0.1:0/";

struct DriverOptions {
    std::uint32_t Seed = 1;
    /// None: the wall clock starts at the system's time.
    std::optional<Time::LocalTime> Now;
    glm::ivec2 Size = Screen::ReferenceSize;
    /// The address of the leaderboard service; empty for the build's own.
    std::string Leaderboard;
    std::string Scene = ProgramRun::StartScene;
};

/// Plays the game in the present data and content folders, on a manual clock and as fast as it can. Its input takes a
/// player's path. A path is the tail of an active object's; a point is in window pixels from the top left.
class Driver {
public:
    using SavedGame = Drive::SavedGame;

    /// Of game time.
    static constexpr double PatienceSeconds = 30;

    /// Launches the game and runs its first frame. The types must have been registered.
    explicit Driver(DriverOptions rOptions = {});

    /// Everything that runs frames throws DriveError for a logged error that is not allowed.
    void RunFrame();
    void Wait(double fSeconds);
    /// rWhat completes "Waited in vain for ...".
    void Until(const std::function<bool()>& rCondition, std::string_view rWhat);
    void Until(std::string_view rPath);
    void UntilGone(std::string_view rPath);
    /// Loses the focus, moves the wall clock by that much either way, and regains the focus.
    void Away(double fSeconds);

    void Tap(Vec2 rPoint);
    void Tap(std::string_view rPath) { Tap(CenterOf(rPath)); }
    void Drag(Vec2 rFrom, Vec2 rTo);
    /// Follows the second object if it moves meanwhile.
    void Drag(std::string_view rFrom, std::string_view rTo);
    void Strike(Key nKey);
    void Type(std::string rText);

    /// These throw DriveError when no such object is active, or it has nothing of the kind.
    Handle<SceneObject> Get(std::string_view rPath) const;
    Vec2 CenterOf(std::string_view rPath) const;
    std::string TextOf(std::string_view rPath) const;
    /// Of the whole scene for an empty path.
    std::string Tree(std::string_view rPath = {}) const;

    /// Offscreen, and opened on first use.
    Window& GetWindow();

    /// In place of the build's service, from the next launch on.
    void UseLeaderboard(std::string rUrl) { mOptions.Leaderboard = std::move(rUrl); }
    /// Called in every frame from now on, where the picture is due.
    void SetDrawing(std::function<void()> rDraw) { mDraw = std::move(rDraw); }

    /// Logged errors that contain the text do not count, those of the launch included.
    void AllowError(std::string rText);

    /// Quits and launches again at the same time of day, with the store's whole content replaced if that is given.
    void Restart(const std::optional<SavedGame>& rSavedGame = std::nullopt);
    /// As closing the window does. This shuts the runtime down, keeping only the choice of folders. Throws DriveError,
    /// after the shutdown, when the launch failed.
    void Quit();

private:
    void Launch(const std::optional<SavedGame>& rSavedGame);
    void SetButton(bool bIsDown, Vec2 rPoint);
    void DragTowards(Vec2 rFrom, const std::function<Vec2()>& rTarget);
    void CheckLog();

    DriverOptions mOptions;
    std::vector<std::string> mAllowedErrors;
    std::vector<std::string> mErrors;
    std::function<void()> mDraw;
    Log::Sink mSink;
    std::optional<ProgramRun> mRun;
    std::optional<Window> mWindow;
};

} // namespace Orvane::Drive
