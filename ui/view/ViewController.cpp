/*
 * Makes the view models that a template lists, hands them to the controller's marked fields and
 * starts or ends the data binding. The ViewModels dictionary and the fields share the same
 * objects: bindings find them by key, the controller's own code through the fields.
 * BindingViewModels must therefore run before DataBindingConnect.
 */
#include "ui/view/ViewController.h"

#include "core/reflect/ReflectionAssist.h"
#include "engine/base/Log.h"
#include "ui/binding/ViewModelContainer.h"
#include "ui/view/GameDataBindingTypeResolve.h"
#include "ui/view/ViewConnection.h"
#include "ui/view/ViewManager.h"

namespace Game::Core {

std::string ViewController::GUID() const {
    const Ptr<Core::View> view = View.lock();
    return view ? view->GUID : "";
}

void ViewController::BindingViewModels(const Handle<ViewModelContainer>& rContainer) {
    for (const Handle<ViewModelDataSource>& source : rContainer->ViewModels) {
        // The source's path is used as the full name of a type. One that is unknown or no view
        // model is logged and skipped, and bindings that name its key then fail when they connect.
        const Type* type = GameDataBindingTypeResolve::FindType(source->ViewModelPath);
        if (type && type->IsA(TypeOf<ViewModel>()))
            AddViewModel(source->Key, ReflectionAssist::TConstruct<ViewModel>(*type));
        else
            Log::Error("Can not find ViewModel {0}.", source->ViewModelPath);
    }
    for (const auto& [key, viewModel] : ViewModels)
        AssignToField(key, viewModel);
}

void ViewController::AssignToField(const std::string& rKey, const Ptr<ViewModel>& rViewModel) {
    // The first field with this key takes the view model. A field without a key gives none, which
    // never equals a string, not even an empty key.
    for (const Member* field : GetType().Members(MemberKind::Field))
        if (GameDataBindingTypeResolve::ViewModelKeyOf(*field) == rKey)
            return field->Set(*this, Value(rViewModel));
    Log::Error("ViewModel {0} is not define in ViewController({1})", rViewModel->GetType().FullName,
               GetType().FullName);
}

void ViewController::DataBindingConnect(const Handle<ViewModelContainer>& rContainer) {
    // The callbacks left on the template share ownership of this controller, so it must already be
    // held by a shared pointer here.
    if (rContainer)
        ViewConnection(Share(this)).Connect(*rContainer);
}

void ViewController::DataBindingDisconnect(const Handle<ViewModelContainer>& rContainer) {
    if (rContainer)
        ViewConnection::Disconnect(*rContainer);
}

void ViewController::OnDispose() {
    // The listeners go before the dictionary is cleared, because a view model may live on through
    // a controller's field and would keep notifying them.
    for (const auto& [key, viewModel] : ViewModels)
        viewModel->PropChangedHandler().RemoveAllListeners();
    ViewModels.Clear();
}

bool ViewController::IsClosed() const {
    const Ptr<Core::View> view = View.lock();
    // A view that no longer exists counts as closed, just like a disposed one.
    return !view || view->IsDisposed();
}

void ViewController::CloseSelf() const {
    ViewManager::Instance().CloseView(GUID());
}

} // namespace Game::Core
