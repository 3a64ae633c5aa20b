#include "core/collections/ObservableListBase.h"
#include "core/json/ITypeRedirect.h"
#include "core/reflect/ICustomAttributeProviderExpand.h"
#include "framework/app/TypeResolveManager.h"
#include "ui/binding/BindingPath.h"
#include "ui/binding/DataBindingAttribute.h"
#include "ui/binding/DataBindingTypeResolve.h"
#include "ui/binding/MemberBindingTwoWay.h"
#include "ui/binding/ViewModelContainer.h"
#include "ui/binding/ViewModelDataSourceTemplate.h"

namespace Orvane::UI::DataBindingTypeResolve {
namespace {

using Core::ICustomAttributeProviderExpand::IsApplyAttr;
using Framework::TypeResolveManager;

void AddProperties(Members& rMembers, const Handle<Component>& rOwner, const Type* rType) {
    if (!rType || std::ranges::count(ViewComponentBlackList(), rType) > 0)
        return;
    for (const Member* property : rType->Members(MemberKind::Property))
        if (property->IsPublic() && !property->IsStatic && property->CanRead() && property->CanWrite())
            rMembers.push_back({rOwner, property, rType});
}

/// The marked properties of the types that the sources on the object and above it name, nearest first.
template <class TSource, class TNameOfType>
Members MarkedPropertiesAbove(Handle<SceneObject> rGo, TNameOfType rNameOfType) {
    Members members;
    for (; rGo; rGo = rGo->Parent())
        for (const Handle<TSource>& source : rGo->GetComponents<TSource>())
            AddProperties(members, source, TypeResolveManager::Instance().GetType(rNameOfType(*source)));
    std::erase_if(members, [](const BindableMember& rMember) {
        return !IsApplyAttr<DataBindingAttribute>(*rMember.Member, true);
    });
    return members;
}

Members ViewModelPropertiesAbove(const Handle<SceneObject>& rGo) {
    return MarkedPropertiesAbove<ViewModelDataSource>(
        rGo, [](const ViewModelDataSource& rSource) { return rSource.IsKeyNull() ? "" : rSource.ViewModelPath; });
}

Members ItemPropertiesAbove(const Handle<SceneObject>& rGo, bool bNeedsListPath) {
    return MarkedPropertiesAbove<ViewModelDataSourceTemplate>(rGo, [=](const ViewModelDataSourceTemplate& rSource) {
        return bNeedsListPath && rSource.ViewModelPath.empty() ? "" : rSource.TemplatePath;
    });
}

Members OfType(Members rMembers, const Type& rType) {
    std::erase_if(rMembers, [&rType](const BindableMember& rMember) { return rMember.Member->ValueType != &rType; });
    return rMembers;
}

std::string PropertyPath(const BindableMember& rMember) {
    return fmt::format("{0}/{1} : {2}", rMember.ViewModelType->FullName, rMember.MemberName(),
                       rMember.Member->ValueType->Name());
}

Texts NamesOfTypesBelow(std::string_view rBaseName, bool bMustBeMarked) {
    Texts names;
    for (const Type* type : TypeResolveManager::Instance().GetAllTypes())
        if (type->Base && type->Base->FullName == rBaseName &&
            (!bMustBeMarked || IsApplyAttr<DataBindingAttribute>(*type, true)))
            names.push_back(type->FullName);
    return names;
}

} // namespace

const std::vector<const Type*>& ViewComponentBlackList() {
    static const std::vector<const Type*> types{&TypeOf<MemberBindingAbstract>(), &TypeOf<MemberBindingOneWay>(),
                                                &TypeOf<MemberBindingTwoWay>(), &TypeOf<EventBinding>()};
    return types;
}

Members GetViewProperties(const Handle<SceneObject>& rGo) {
    Members members;
    for (const Handle<Component>& component : rGo->GetComponents<Component>())
        AddProperties(members, component, &component->GetType());
    std::erase_if(members, [](const BindableMember& rMember) { return IsApplyAttr<Obsolete>(*rMember.Member, true); });
    return members;
}

Texts GetAllViewPaths(const Handle<SceneObject>& rGo) {
    return GetListItemAllViewModelPaths(GetViewProperties(rGo));
}

Texts GetBindableEventPaths(const Handle<SceneObject>& rGo) {
    Texts paths;
    for (const BindableEvent& event : GetBindableEvents(rGo))
        paths.push_back(fmt::format("{0}/{1}", event.ComponentType->FullName, event.Name));
    return paths;
}

Members GetViewModelProperties(const Handle<SceneObject>& rGo, const Type& rViewPropType, bool bIsList) {
    return OfType(bIsList ? ItemPropertiesAbove(rGo, true) : ViewModelPropertiesAbove(rGo), rViewPropType);
}

Members GetListItemViewModelProperties(const Handle<SceneObject>& rGo, const Type& rViewPropType) {
    return OfType(ItemPropertiesAbove(rGo, false), rViewPropType);
}

Members GetListViewModelProperties(const Handle<SceneObject>& rGo) {
    Members members = ViewModelPropertiesAbove(rGo);
    std::erase_if(members, [](const BindableMember& rMember) {
        return !ItemTypeOf(Core::ITypeRedirect::GetRedirectType(*rMember.Member->ValueType));
    });
    return members;
}

Texts GetAllViewModelPaths(const Members& rMembers) {
    Texts paths;
    for (const BindableMember& member : rMembers) {
        const Handle<ViewModelDataSource> source = member.PropOwner.As<ViewModelDataSource>();
        if (member.Member)
            paths.push_back(
                fmt::format("{0}@{1}", source ? source->Key : BindingPath::ListTemplateKey, PropertyPath(member)));
    }
    return paths;
}

Texts GetListItemAllViewModelPaths(const Members& rMembers) {
    Texts paths;
    for (const BindableMember& member : rMembers)
        paths.push_back(member.Member ? PropertyPath(member) : "");
    return paths;
}

Texts GetViewModelBindingEvents(const Handle<SceneObject>& rGo) {
    const Handle<ViewModelContainer> container = rGo->GetComponentInParent<ViewModelContainer>();
    const Type* controller = container ? TypeResolveManager::Instance().GetType(container->ViewModelClass) : nullptr;
    Texts paths;
    if (!controller)
        return paths;
    for (const Member* method : controller->Members(MemberKind::Method)) {
        const std::vector<std::any>& markers = method->Markers.All();
        if (!method->IsStatic && !markers.empty() && markers.front().type() == typeid(DataBindingAttribute))
            paths.push_back(fmt::format("{0}/{1}", container->ViewModelClass, method->Name));
    }
    return paths;
}

Texts GetAllViewModels() {
    return NamesOfTypesBelow("Game.Core.ViewModel", true);
}

Texts GetAllViews() {
    return NamesOfTypesBelow("Game.Core.ViewController", false);
}

const Type* ItemTypeOf(const Type& rListType) {
    const bool isObservable =
        rListType.Kind == TypeKind::Pointer && rListType.Element->IsA(TypeOf<Core::ObservableListBase>());
    if (!isObservable && rListType.Kind != TypeKind::List)
        return nullptr;
    const Type* item = isObservable ? rListType.Element->Element : rListType.Element;
    return item && item->Kind == TypeKind::Pointer ? item->Element : item;
}

void ChooseDefault(std::string& rPath, const Texts& rChoices) {
    if (rPath.empty() && !rChoices.empty())
        rPath = rChoices.front();
}

} // namespace Orvane::UI::DataBindingTypeResolve
