/*
 * Turns random numbers into things a player or device might do. Act draws one action by weight;
 * the action picks a point, a control or a value and passes it on as an input event, a call to the
 * driver or a change to the application, clock, window or adverts. Some actions leave something
 * held, paused or open, and FindTheWayBack clears that up. The choices come from one generator
 * through Below, so an added or moved draw changes the course that a seed gives. OneOf needs a
 * list that isn't empty, because Below takes a remainder by its size.
 */
#include "tests/game/monkey/Monkey.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/services/local/LocalAdverts.h"
#include "game/world/stage/StageCatObject.h"
#include "game/world/stage/StageRoot.h"
#include "tests/game/monkey/Reach.h"

namespace Game::Testing {
namespace {

constexpr int Fingers = 3;
// With 0.3 seconds of waiting in each try, this gives up after two minutes of game time or more.
constexpr int MostTriesToGetBack = 400;
constexpr Key Keys[] = {Key::F1, Key::Escape, Key::Return, Key::Backspace, Key::Space, Key::Tab, Key::A, Key::Left};

// Looks for the word anywhere in the name and minds its case: CloseBtn counts, ReceiveBtn does
// not.
bool ClosesSomething(const Handle<SceneObject>& rControl) {
    constexpr std::string_view Words[] = {"Close", "Cancel", "Back"};
    return std::ranges::any_of(
        Words, [&](std::string_view rWord) { return rControl->Name().find(rWord) != std::string::npos; });
}

// Leaves out what is inactive or has its middle off the screen, so the list may be empty. It does
// not ask whether something covers the point.
std::vector<Vec2> CatsAndBoxes() {
    const StageRoot& stage = StageRoot::Instance();
    std::vector<Vec2> points;
    for (const Handle<SceneObject>& parent : {stage.Cats, stage.CatSpawn})
        for (const Ptr<SceneObject>& object : parent->ChildList())
            if (const std::optional<Vec2> middle = object->IsActive() ? Reach::MiddleOf(*object) : std::nullopt)
                points.push_back(*middle);
    return points;
}

} // namespace

void Monkey::Act() {
    struct Habit {
        int Weight;
        void (Monkey::*Do)();
    };
    // The weights add up to 1000, so each is a chance in a thousand: Relaunch comes about once in
    // 1000 actions.
    static constexpr Habit Habits[] = {
        {80, &Monkey::TapAnywhere},    {230, &Monkey::TapControl},   {80, &Monkey::TapTheStage},
        {50, &Monkey::DragAnywhere},   {120, &Monkey::DragCat},      {20, &Monkey::FollowTutorial},
        {90, &Monkey::CloseSomething}, {90, &Monkey::MoveFinger},    {60, &Monkey::MoveMouse},
        {20, &Monkey::MoveKey},        {20, &Monkey::TurnWheel},     {10, &Monkey::TypeLine},
        {70, &Monkey::Idle},           {20, &Monkey::ChangeFocus},   {12, &Monkey::GoAway},
        {10, &Monkey::SetClock},       {12, &Monkey::ChangeAdverts}, {5, &Monkey::ResizeWindow},
        {1, &Monkey::Relaunch}};
    int total = 0;
    for (const Habit& habit : Habits)
        total += habit.Weight;
    const Habit* chosen = Habits;
    // Walks along the weights until the lot falls within one. A lot of 400 loses 80, 230 and 80,
    // and the 10 left is below 50, so DragAnywhere is chosen. As the lot is below the total, the
    // walk can't run past the end.
    for (int lot = Below(total); lot >= chosen->Weight; ++chosen)
        lot -= chosen->Weight;
    (this->*chosen->Do)();
}

bool Monkey::FindTheWayBack() {
    // Undoes what MoveFinger, MoveMouse, MoveKey and ChangeFocus may have left behind, before
    // anything is tapped.
    Post(FocusLostEvent{});
    Application::SetPaused(false);
    Application::SetFocused(true);
    for (int tries = 0; tries < MostTriesToGetBack; ++tries) {
        mGame.Wait(0.3);
        // Asked after the wait and before any touch, so a panel that is already free is left
        // alone.
        if (Reach::IsMainPanelFree())
            return true;
        FollowTutorial();
        CloseSomething();
    }
    return false;
}

void Monkey::TapAnywhere() {
    Tap(AnyPoint());
}

void Monkey::TapControl() {
    const std::vector<Handle<SceneObject>> controls = Reach::Controls();
    if (controls.empty())
        return Idle();
    // Controls lists only objects whose middle is on the screen, and no frame has run since, so
    // there is a value here.
    const Vec2 point = *Reach::MiddleOf(*OneOf(controls));
    Tap(point);
    // The second tap goes to the same point even if the first one has changed what lies there.
    if (Below(5) == 0)
        Tap(point);
}

void Monkey::TapTheStage() {
    const std::vector<Vec2> points = CatsAndBoxes();
    Tap(points.empty() ? AnyPoint() : OneOf(points));
}

void Monkey::DragAnywhere() {
    // Drawn in its own statement, so that it comes before the other point; the order of a call's
    // arguments is unspecified.
    const Vec2 from = TellingPoint();
    Drag(from, AnyPoint());
}

/// Onto another of its kind, where there is one.
void Monkey::DragCat() {
    std::vector<std::pair<Vec2, Vec2>> pairs;
    const StageRoot::CatList& cats = StageRoot::Instance().CatObjs();
    for (const Handle<StageCatObject>& cat : cats) {
        // Finds the first cat of that ID, which is the cat itself if none came before, so the
        // search can't fail. With cats A1, B, A2, A3 the pairs are A2 to A1 and A3 to A1.
        const auto twin = std::ranges::find(cats, cat->ID, [](const auto& rCat) { return rCat->ID; });
        const std::optional<Vec2> from = Reach::MiddleOf(*cat->Owner());
        const std::optional<Vec2> to = Reach::MiddleOf(*(*twin)->Owner());
        if (*twin != cat && from && to)
            pairs.emplace_back(*from, *to);
    }
    if (pairs.empty())
        return DragAnywhere();
    const auto [from, to] = OneOf(pairs);
    Drag(from, to);
}

void Monkey::FollowTutorial() {
    const Handle<SceneObject> hole = Scene::Current().Find("Tutorial/FocusRim");
    if (!hole)
        return;
    if (const std::optional<Vec2> middle = Reach::MiddleOf(*hole))
        Tap(*middle);
    // A lesson may ask for a merge instead of a tap, so both are tried.
    DragCat();
}

/// Some pop-ups have no close button but go on by one of their others.
void Monkey::CloseSomething() {
    std::vector<Handle<SceneObject>> controls = Reach::Controls();
    if (Reach::IsMainPanelFree() || controls.empty())
        return mGame.RunFrame();
    // Narrows the choice only if something is left afterwards, as OneOf needs.
    if (std::ranges::any_of(controls, ClosesSomething))
        std::erase_if(controls, std::not_fn(ClosesSomething));
    Tap(*Reach::MiddleOf(*OneOf(controls)));
}

void Monkey::MoveFinger() {
    using enum FingerAction;
    // A lift is three times as likely as a press.
    Post(FingerEvent{Below(Fingers), OneOf(std::array{Press, Move, Lift, Lift, Lift}), TellingPoint()});
    // A finger that stayed down would make every later touch a second one.
    if (Below(2) == 0)
        for (int finger = 0; finger < Fingers; ++finger)
            Input::Post(FingerEvent{finger, Lift, TellingPoint()});
}

void Monkey::MoveMouse() {
    using enum MouseButton;
    // Reaches about a screen beyond each edge: at a width of 720, x runs from -717 to 1434.
    if (Below(3) == 0)
        Post(MouseMoveEvent{AnyPoint() * 3.0f - Screen::Size()});
    else
        Post(MouseButtonEvent{OneOf(std::array{Left, Left, Left, Right, Middle}), Below(2) == 0, TellingPoint()});
}

void Monkey::MoveKey() {
    Post(KeyEvent{OneOf(Keys), Below(2) == 0});
}

void Monkey::TurnWheel() {
    // Posted without a frame of its own, so the pointer is in place when the wheel turns. Each
    // axis turns by -10 to 10.
    Input::Post(MouseMoveEvent{TellingPoint()});
    Post(WheelEvent{Vec2(Below(21) - 10, Below(21) - 10)});
}

/// For the console, should it be open. It would take a negative amount at its word, so there is none here.
void Monkey::TypeLine() {
    constexpr const char* Lines[] = {"addgold=1e30", "adddia=500", "addspeed=3=20", "resetturn", "resetgold",
                                     "resetdia",     "addsbox",    "猫 <b>\"{0}\\", "%s%n"};
    mGame.Type(OneOf(Lines));
}

void Monkey::Idle() {
    mGame.Wait(OneOf(std::array{0.05, 0.05, 0.1, 0.1, 0.3, 0.3, 1.0, 3.5}));
}

void Monkey::ChangeFocus() {
    // Coming back is three times as likely as leaving. Only focus or pause changes in one call, so
    // the two may disagree.
    const bool leaves = Below(4) == 0;
    if (Below(2) == 0)
        Application::SetFocused(!leaves);
    else
        Application::SetPaused(leaves);
    mGame.RunFrame();
}

void Monkey::GoAway() {
    mGame.Away(AnyAbsence());
}

void Monkey::SetClock() {
    // The absence may be negative, which sets the clock back.
    Time::SetLocalNow(Time::LocalNow() + std::chrono::seconds(std::lround(AnyAbsence())));
    mGame.RunFrame();
}

void Monkey::ChangeAdverts() {
    using enum LocalAdverts::Mode;
    LocalAdverts::SetMode(OneOf(std::array{Ok, Validated, NoFill, Aborted}));
}

void Monkey::ResizeWindow() {
    Screen::SetSize(OneOf(std::array<glm::ivec2, 4>{{{720, 1280}, {405, 720}, {1080, 2340}, {1280, 720}}}));
    mGame.RunFrame();
}

void Monkey::Relaunch() {
    mGame.Restart();
}

void Monkey::Post(InputEvent rEvent) {
    Input::Post(std::move(rEvent));
    mGame.RunFrame();
}

/// Now and then within one frame, as a slow frame sees it.
void Monkey::Tap(Vec2 rPoint) {
    // The driver takes window points, whose y runs the other way, hence the flip. The events below
    // take screen points as they are.
    if (Below(8) != 0)
        return mGame.Tap(Screen::FlipY(rPoint));
    // No frame runs between press and release; only the Post after it runs one.
    Input::Post(MouseButtonEvent{MouseButton::Left, true, rPoint});
    Post(MouseButtonEvent{MouseButton::Left, false, rPoint});
}

void Monkey::Drag(Vec2 rFrom, Vec2 rTo) {
    mGame.Drag(Screen::FlipY(rFrom), Screen::FlipY(rTo));
}

Vec2 Monkey::AnyPoint() {
    // Keeps one pixel clear of the edges: at a width of 720, x is 1 to 718.
    const int x = 1 + Below(Screen::Width() - 2);
    return Vec2(x, 1 + Below(Screen::Height() - 2));
}

Vec2 Monkey::TellingPoint() {
    // This first point keeps the list from being empty when there are no controls or cats.
    std::vector<Vec2> points{AnyPoint()};
    if (Below(2) == 0)
        for (const Handle<SceneObject>& control : Reach::Controls())
            points.push_back(*Reach::MiddleOf(*control));
    else
        std::ranges::copy(CatsAndBoxes(), std::back_inserter(points));
    return OneOf(points);
}

double Monkey::AnyAbsence() {
    // Steps just under and over a minute, then past a day and past a week, and also backwards.
    return OneOf(std::array{2, 59, 61, 600, 7200, 90'000, 700'000, -5, -3600, -90'000});
}

} // namespace Game::Testing
