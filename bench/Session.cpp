/*
 * Plays the game by script and records how long each drawn frame took. The timing hangs on the
 * drawing function given to SetDrawing: while DrawAndTime is installed, frames are presented and
 * recorded, and while it is not, game time passes without a trace. The constructor ends with
 * StartTiming, so a trial begins with an empty record.
 */
#include "bench/Session.h"

#include "bench/Meters.h"
#include "engine/render/Graphics.h"
#include "engine/services/local/LocalAdverts.h"
#include "game/screens/goldunits/GoldPanelMBController.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"
#include "ui/view/ViewManager.h"

#include <GLES2/gl2.h>

#include <utility>

namespace Orvane::Bench {
namespace {

/// By then every cat is dropping gold, and the first chat bubble has come.
constexpr double WarmUpSeconds = 8;
constexpr double GlanceSeconds = 0.7;

} // namespace

Session::Session() : Driver({.Leaderboard = Drive::NoLeaderboard}) {
    LocalAdverts::SetMode(LocalAdverts::Mode::NoFill);
    // The trials open the gold units, which log the row that they show as an error.
    AllowError(Game::GoldPanelMBController::ShownRowNote);
    UntilGone("LoadingView");
    // This also installs DrawAndTime for the first time. The frames of the glance after it are
    // drawn but then forgotten by StartTiming.
    PassUnseen(WarmUpSeconds);
    Wait(GlanceSeconds);
    StartTiming();
}

void Session::Present(Window& rWindow) {
    rWindow.Present();
    // Drawing calls may return before the work is done; waiting here puts that work into the
    // frame's time.
    glFinish();
}

// The end of the last frame is not moved, so the next drawn frame's time takes in the whole unseen
// stretch. Call StartTiming before the times are used.
void Session::PassUnseen(double fSeconds) {
    SetDrawing(nullptr);
    Wait(fSeconds);
    SetDrawing([this] { DrawAndTime(); });
}

void Session::StartTiming() {
    mFrameMilliseconds.clear();
    mMostDrawCalls = 0;
    mLastFrameEnd = NowMilliseconds();
}

void Session::MergeTwoCats() {
    std::map<int, std::string> names;
    for (const Handle<Game::StageCatObject>& cat : Game::StageRoot::Instance().CatObjs()) {
        if (!cat->Owner()->IsActive())
            continue;
        const std::string name = cat->Owner()->Name();
        // With the IDs 8, 24, 8 the third cat finds 8 taken and is dragged onto the first. The
        // loop ends there, as the drag may change the list that it walks.
        if (const auto [first, isNew] = names.emplace(cat->ID, name); !isNew) {
            Drag(name, first->second);
            break;
        }
    }
    Wait(GlanceSeconds);
}

void Session::BrowseTheShop() {
    Tap("CatteryBtn");
    Wait(GlanceSeconds);
    Scroll();
    ClosePopups();
}

void Session::Scroll() {
    const Vec2 high = Screen::Size() * Vec2(0.4, 0.4);
    const Vec2 low = Screen::Size() * Vec2(0.4, 0.7);
    for (const auto& [from, to] : {std::pair(high, low), {low, high}}) {
        Drag(from, to);
        Wait(GlanceSeconds);
    }
}

void Session::ClosePopups() {
    Game::Core::ViewManager& views = Game::Core::ViewManager::Instance();
    while (views.PopupRoot->ChildCount() > 0) {
        views.Pop();
        // Lets the game act on the Pop before the children are counted again.
        RunFrame();
    }
}

void Session::DrawAndTime() {
    GetWindow().PumpEvents();
    Present(GetWindow());
    const double now = NowMilliseconds();
    // Measured from one frame's end to the next, so the game's own work between them counts: ends
    // at 100, 116 and 133 give 16 and 17.
    mFrameMilliseconds.push_back(now - std::exchange(mLastFrameEnd, now));
    mMostDrawCalls = std::max(mMostDrawCalls, Graphics::DrawCalls());
}

} // namespace Orvane::Bench
