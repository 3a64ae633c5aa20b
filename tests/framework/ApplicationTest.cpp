/*
 * Runs a small game from start-up by type name to touch, sound, pause and resume. Tap posts finger
 * events, Logic::Update turns the start of a touch into a CatTouched event, and the event manager
 * passes it to Diary and to Mew. Both write into the same Lines, so one list shows which handlers
 * ran and in what order. The types must be registered and their assembly added before the main
 * logic is initialised.
 */
#include "engine/app/Application.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "framework/app/GameMainLogic.h"
#include "framework/app/TypeResolveManager.h"
#include "framework/assets/ABLoader.h"
#include "framework/events/EventManager.h"
#include "framework/input/TouchInput.h"
#include "framework/objects/MBContainer.h"
#include "framework/objects/OrvaneObject.h"
#include "framework/sound/SoundAssetLoader.h"
#include "framework/sound/SoundManager.h"
#include "tests/framework/PackedApplication.h"
#include "tests/support/Frames.h"

namespace Orvane::Framework {
namespace {

using namespace Testing;
using testing::ElementsAre;

enum AppEvent { CatTouched = 20000, Paused = 50000, Resumed };

struct Diary : OrvaneObject {
    // The attributes tie these methods to their event codes, so they need no Binding call of their
    // own, as Mew does.
    static void Describe(TypeBuilder<Diary>& rType) {
        rType.Method("OnCatTouched", &Diary::OnCatTouched, EventAttribute{CatTouched})
            .Method("OnPaused", &Diary::OnPaused, EventAttribute{Paused})
            .Method("OnResumed", &Diary::OnResumed, EventAttribute{Resumed});
    }

    void OnCatTouched(const EventArg& rArg) { Lines.push_back(fmt::format("touch at {0}", rArg.Get<Vec2>(0).x)); }
    void OnPaused(const EventArg&) { Lines.emplace_back("paused"); }
    void OnResumed(const EventArg&) { Lines.emplace_back("resumed"); }

    std::vector<std::string> Lines;
};

/// A whole little game: a cat that mews when the screen is touched.
struct Logic : IGameLogicManager {
    bool IsStarted() const override { return Started; }
    void SetIsStarted(bool bIsStarted) override { Started = bIsStarted; }

    // The order counts. Notes is initialised before Mew is bound, so a touch is written down
    // before its mew. Started is set last, which makes Update ignore touches until everything is
    // loaded.
    Task<> Initialize() override {
        co_await SoundAssetLoader::Instance().Load("game/sound.ab");
        SoundManager::Instance().Initialize();
        const auto request = co_await ABLoader::Instance().LoadAsset("game/scene/cat.ab", "Cat");
        Cat = Deref(request->AssetAs<Template>()).Root()->Clone();
        co_await Notes->Initialize();
        EventManager::Instance().Binding(CatTouched, {this, &Logic::Mew});
        Started = true;
    }

    void Update() override {
        const std::optional<TouchObject> touch = TouchInput::Instance().GetTouch(0);
        // Only the frame in which a touch begins counts, so a finger that stays down causes one
        // event and not one per frame.
        if (Started && touch && touch->phase == TouchPhase::Began)
            EventManager::Instance().Distribute(CatTouched, touch->position);
    }

    void Puase() override { Switch(false, Paused); }
    void Resume() override { Switch(true, Resumed); }

    void Switch(bool bIsStarted, int nEvent) {
        // The state changes before the event goes out, so a handler already sees the new one.
        Started = bIsStarted;
        EventManager::Instance().Distribute(nEvent);
    }

    void Mew(const EventArg&) {
        SoundManager::Instance().PlaySingle("mew");
        Notes->Lines.emplace_back("mew");
    }

    bool Started = false;
    Handle<SceneObject> Cat;
    Ptr<Diary> Notes = std::make_shared<Diary>();
};

void Tap(float fX) {
    Input::Post(FingerEvent{1, FingerAction::Press, {fX, 0}});
    Input::Post(FingerEvent{1, FingerAction::Lift, {fX, 0}});
    RunFrames(3);
}

TEST_F(PackedApplication, StartsByNameLoadsPlaysAndPauses) {
    TypeModule("TestApp", "TestApp").Add<Diary, OrvaneObject>("Diary").Add<Logic, IGameLogicManager>("Logic");
    TypeResolveManager::Instance().AddAssembly("TestApp");
    ReadVersionTable();
    Finish(GameMainLogic::Instance().Initialize());
    const auto& logic = dynamic_cast<Logic&>(*GameMainLogic::Instance().MainLogicObj);

    const Handle<MBContainer> references = logic.Cat->GetComponent<MBContainer>();
    // The reference must lead to the clone's own renderer, not to the one in the template it was
    // copied from.
    EXPECT_EQ(references->Get<SpriteRenderer>("Body")->Owner(), logic.Cat);
    EXPECT_EQ(references->Get<AudioClip>("Voice"), SoundAssetLoader::Instance().GetAudioClip("mew"));
    // One reference comes from the sound loader, the other from the cat's bundle, which depends on
    // this one.
    EXPECT_EQ(Entry(SoundBundle).RefCount, 2);

    Tap(10);
    EXPECT_TRUE(SoundManager::Instance().SingleSource->IsPlaying());
    // Losing focus pauses the game, and the pause that follows finds it stopped already, so
    // "paused" appears once. The tap at 20 is ignored. Ending the pause is not enough while focus
    // is missing; only its return resumes the game.
    Application::SetFocused(false);
    Application::SetPaused(true);
    Tap(20);
    Application::SetPaused(false);
    EXPECT_FALSE(logic.Started);
    Application::SetFocused(true);
    Tap(30);
    EXPECT_THAT(logic.Notes->Lines, ElementsAre("touch at 10", "mew", "paused", "resumed", "touch at 30", "mew"));

    RunSeconds(1);
    // Logic never touches the scale, so the change must come from what was packed with the cat and
    // shows that the clone is running.
    EXPECT_EQ(logic.Cat->LocalScale(), Vec3(2));
}

} // namespace
} // namespace Orvane::Framework
