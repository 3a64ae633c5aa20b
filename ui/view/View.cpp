/*
 * Ties a cloned scene object to the controller that its ViewModelContainer names. Initialize
 * stores the identity, makes the controller, lets it prepare its view models and then connects the
 * bindings; later calls are passed on to the controller. A view whose container or type was not
 * found stays without one, which most of the forwarding methods tolerate.
 */
#include "ui/view/View.h"

#include "core/reflect/ReflectionAssist.h"
#include "engine/base/Log.h"
#include "ui/binding/ViewModelContainer.h"
#include "ui/view/GameDataBindingTypeResolve.h"
#include "ui/view/ViewController.h"

namespace Game::Core {

Ptr<View> View::CreateView(const Handle<Orvane::SceneObject>& rViewGo) {
    if (!rViewGo)
        return nullptr;
    auto view = std::make_shared<View>();
    view->SceneObject = rViewGo;
    return view;
}

Task<> View::Initialize(std::string rViewName, std::string rViewGUID, State nViewState) {
    ViewName = std::move(rViewName);
    GUID = std::move(rViewGUID);
    CurState = nViewState;
    return InitializeViewModel();
}

Task<> View::InitializeViewModel() {
    ViewModelContainer = SceneObject->GetComponent<UI::ViewModelContainer>();
    if (!ViewModelContainer) {
        Log::Error("Prefab {0} has not ViewContainer Component..", ViewName);
        co_return;
    }
    const Type* type = GameDataBindingTypeResolve::FindType(ViewModelContainer->ViewModelClass);
    if (!type) {
        Log::Error("Can not find ViewModel Type: {0}", ViewModelContainer->ViewModelClass);
        co_return;
    }
    ViewController = ReflectionAssist::TConstruct<Core::ViewController>(*type);
    // Set before anything else runs on the controller, because its GUID and IsClosed read the view
    // through this pointer.
    ViewController->View = Share(this);
    // Must come before Initialize, so that the controller finds its view-model fields already
    // filled there.
    ViewController->BindingViewModels(ViewModelContainer);
    co_await ViewController->Initialize();
    // The view may have been disposed during the await. Dispose has then already disconnected, and
    // connecting now would leave callbacks that hold the controller.
    if (!mIsDisposed)
        ViewController->DataBindingConnect(ViewModelContainer);
}

Task<> View::Open() const {
    co_await Deref(ViewController).Open();
}

void View::Show() const {
    SetActived(true);
    if (ViewController)
        ViewController->Show();
}

void View::Hide() const {
    SetActived(false);
    if (ViewController)
        ViewController->Hide();
}

void View::Close() const {
    if (ViewController)
        ViewController->Closing();
}

void View::Update() const {
    if (ViewController)
        ViewController->Update();
}

void View::Dispose() {
    // Set first, and even without a controller, since an InitializeViewModel that is still waiting
    // checks it when it resumes.
    mIsDisposed = true;
    if (!ViewController)
        return;
    // The bindings go first, so that they no longer call into a controller that is being disposed.
    ViewController->DataBindingDisconnect(ViewModelContainer);
    ViewController->Dispose();
}

} // namespace Game::Core
