/*
 * Builds the surroundings of an interface test: a copy of the test views is packed, the content
 * folder is pointed at the result, and the framework and a canvas are started on it. The steps
 * must keep that order, because constructing a UIWorld already loads content. Asynchronous work is
 * run through Finish, so tests read as plain sequences.
 */
#include "tests/ui/UIFixture.h"

#include "core/async/CoroutineManager.h"
#include "engine/platform/Paths.h"
#include "engine/ui/graphics/Label.h"
#include "framework/app/GameLoading.h"
#include "framework/app/TypeResolveManager.h"
#include "framework/assets/ABLoader.h"
#include "framework/assets/ABLoaderVersion.h"
#include "framework/assets/ABPlatform.h"
#include "framework/assets/ABUpdater.h"
#include "framework/events/EventManager.h"
#include "framework/objects/MBContainer.h"
#include "game/GameTypes.h"
#include "tests/support/Content.h"
#include "tests/support/Frames.h"
#include "tests/ui/TestScreens.h"
#include "tools/pack/Packer.h"
#include "ui/UIRoot.h"
#include "ui/atlas/UIAtlasManager.h"

namespace Orvane::Testing {
namespace {

using namespace Game;
namespace fs = std::filesystem;

// Takes the place of a loading screen by ignoring all it is told to show.
struct SilentLoadingView : ILoadingView {
    void ShowLoading(const std::string&) override {}
    void ShowLoading(float, const std::string&) override {}
    void SetLoadingProgress(float) override {}
    void HideLoading() override {}
    void SetTips(const std::string&) override {}
};

// Types are registered first, and the loader component exists before the updater and the atlas
// manager start. Both asynchronous steps are finished before the next line, so the frame manager
// starts with the atlases loaded.
void StartFramework() {
    Game::RegisterTypes();
    const Handle<SceneObject> services = SceneObject::Create("Services");
    services->AddComponent<ABLoader>();
    services->AddComponent<GameLoading>()->LoadingView = std::make_shared<SilentLoadingView>();
    EventManager::Instance().Initialize();
    TypeResolveManager::Instance().AddAssembly(GameModule);
    CoroutineManager::Instance().Initialize();
    ABPlatform::Instance().Initialize();
    Finish(ABUpdater::Instance().Initialize());
    Finish(UIAtlasManager::Instance().Load_Async("game/ui/atlas_config.ab"));
    services->AddComponent<MBContainer>()->Initialize("Game.FrameManager", false);
}

} // namespace

fs::path CopyViewSources() {
    RegisterTestScreens();
    fs::path copy = Paths::DataFolder() / "content";
    // Also makes the copy folder itself. With pieces already a directory, the two files below are
    // copied into it rather than to a file of that name.
    fs::create_directories(copy / "pieces");
    // Copies what is inside the folder, not the folder itself. No overwrite option is given, so a
    // second call on the same data folder throws at a file that is already there.
    fs::copy(ProjectFolder() / "tests/content/views", copy, fs::copy_options::recursive);
    for (const char* file : {"ui.yaml", "palette.yaml"})
        fs::copy(ProjectFolder() / "content/pieces" / file, copy / "pieces");
    return copy;
}

void PackViewSources() {
    Pack::PackContent(Paths::DataFolder() / "content", Paths::DataFolder() / "packed");
    // Reached only when packing succeeds, so a failed packing leaves the previous content folder
    // in force.
    Paths::SetContentFolder(Paths::DataFolder() / "packed");
}

UIWorld::UIWorld() {
    StartFramework();
    const Handle<UIRoot> root = Canvas.Root->AddComponent<UIRoot>();
    const Rect screen{Vec2(0), Canvas.View->PixelRect().Size};
    // Three layers of the full canvas size, which are set before the root is initialized.
    root->DynamicRoot = Canvas.AddRect(screen);
    root->PopupRoot = Canvas.AddRect(screen);
    root->GlobalsRoot = Canvas.AddRect(screen);
    root->UICamera = Canvas.View;
    root->Initialize();
    ViewManager::Instance().Initialize();

    // The verb is copied because the listener outlives the constructor. The listener also keeps
    // the address of this world, so a UIWorld must not be moved once it is built.
    const auto note = [this](int nCode, std::string rVerb) {
        EventManager::Instance().Binding(
            nCode, [this, rVerb](const EventArg& rArg) { Events.push_back(rVerb + rArg.Get<std::string>(0)); });
    };
    note(ViewEvent::VIEW_EVENT_OPENED, "opened ");
    note(ViewEvent::VIEW_EVENT_CLOSE, "closed ");
}

Ptr<View> UIWorld::Open(const std::string& rName, View::State nState) {
    return Finish(ViewManager::Instance().OpenAsync(rName, nState));
}

// Deref is applied twice, to the table of entries and to the entry found. The result is a
// reference, so a test can change the entry itself.
ABLoadEntry& UIWorld::BundleEntry(const std::string& rBundle) {
    return Deref(Deref(ABLoaderVersion::Instance().Entries)[rBundle]);
}

// The object itself must carry the Label.
std::string TextOf(const Handle<SceneObject>& rObject) {
    return rObject->GetComponent<Label>()->Text();
}

void UIFixture::SetUp() {
    CopyViewSources();
    PackViewSources();
    // Comes last and constructs the world in place, as its listeners hold its address.
    mWorld.emplace();
}

} // namespace Orvane::Testing
