/*
 * Validates binding components while content is packed. AddBindingChecks registers one callback,
 * which tries a component against each binding type and runs the Check overload of every type that
 * matches. A Check has the component list its choices, refuses a written path that is not among
 * them, and in some cases fills in members of the source node. DescribeValidPaths turns the
 * choices for one object into text.
 */
#include "tools/pack/bindings/BindingChecks.h"

#include "framework/app/TypeResolveManager.h"
#include "framework/objects/MBContainer.h"
#include "ui/binding/BindingPath.h"
#include "ui/binding/DataBindingTypeResolve.h"
#include "ui/binding/MemberBindingTwoWay.h"
#include "ui/binding/ViewModelContainer.h"
#include "ui/binding/ViewModelDataSourceTemplate.h"
#include "ui/reel/ReelScroller.h"
#include "ui/view/GameDataBindingTypeResolve.h"
#include "ui/view/ViewController.h"
#include "ui/widgets/TabView.h"

#include <fmt/ranges.h>

namespace Orvane::Pack {
namespace {

using namespace UI;
using namespace UI::DataBindingTypeResolve;
using Framework::TypeResolveManager;

/// Judges the path as it was written, since listing the choices gives an empty one a default. The remark after the
/// colon does not count.
void RequireListed(const DataNode& rSource, const char* rMember, const Texts& rChoices) {
    const DataNode& written = rSource.At(rMember);
    const auto isIt = [&](const std::string& rChoice) {
        return TrimmedUpTo(rChoice, ':') == TrimmedUpTo(written.AsText(), ':');
    };
    // With no choices nothing can match, so any written path is refused and the message says
    // "none".
    if (std::ranges::none_of(rChoices, isIt))
        written.Fail(fmt::format("'{0}' is no valid {1} here (it must be marked and of the same type); these are: {2}",
                                 written.Text, rMember,
                                 rChoices.empty() ? "none" : fmt::to_string(fmt::join(rChoices, ", "))));
}

/// The container's lists hold all components of their kind below it, in order.
DataNode AllOfKind(size_t nCount, const DataNode& rSource) {
    DataNode list = DataNode::List({}, rSource.Where);
    // Three components give "@0", "@1" and "@2".
    for (size_t index = 0; index < nCount; ++index)
        list.Items.push_back(DataNode::Scalar(fmt::format("@{0}", index), rSource.Where));
    return list;
}

void Check(ViewModelContainer& rContainer, DataNode& rSource) {
    rContainer.GetAllViewModelDataSources();
    if (rContainer.IsViewModelClassNull())
        rSource.Fail("ViewModelClass can not be null.");
    if (rContainer.IsViewModelKeyRepeated())
        rSource.Fail("Hei bro!!!!! Some ViewModel has same key.");
    RequireListed(rSource, "ViewModelClass", rContainer.ViewModelClasses);
    // Both lists are written from the container's counts and replace whatever the source held
    // under these names.
    rSource.Set("ViewModels", AllOfKind(rContainer.ViewModels.size(), rSource));
    rSource.Set("EventBindings", AllOfKind(rContainer.EventBindings.size(), rSource));
}

// The key is tested before the paths are listed, so a missing key is reported ahead of a wrong
// path.
void Check(ViewModelDataSource& rModel, DataNode& rSource) {
    if (rModel.IsKeyNull())
        rSource.Fail("ViewClass can not be null.");
    rModel.GetPaths();
    RequireListed(rSource, "ViewModelPath", rModel.ViewModelClasses);
}

void Check(MemberBindingAbstract& rBinding, DataNode& rSource) {
    // The choices must be listed before they are compared, here as in the other overloads.
    rBinding.GetPaths();
    RequireListed(rSource, "ViewPath", rBinding.ViewPaths);
    RequireListed(rSource, "ViewModelPath", rBinding.ModelPaths);
}

// Covers the event path alone. The view and view-model paths belong to the MemberBindingAbstract
// overload, which runs separately for a component that is of both types.
void Check(MemberBindingTwoWay& rBinding, DataNode& rSource) {
    rBinding.GetEventPaths();
    RequireListed(rSource, "EventPath", rBinding.EventPaths);
}

// Checks both paths first, then whether the handler's parameters suit the event.
void Check(EventBinding& rBinding, DataNode& rSource) {
    rBinding.GetPaths();
    RequireListed(rSource, "ViewEvent", rBinding.ViewEvents);
    RequireListed(rSource, "ViewModelMethod", rBinding.ViewModelMethods);

    // This relies on the method having passed the check above, since neither the parsed path nor
    // the type found for it is tested for being empty.
    const BindingPath path = *BindingPath::Parse(rBinding.ViewModelMethod);
    const Member* method =
        TypeResolveManager::Instance().GetType(path.Owner)->FindMember(MemberKind::Method, path.Member);
    std::vector<const Type*> arguments{&TypeOf<Framework::EventArg>()};
    // In a list template the handler also gets the index of its item, ahead of the event: the
    // parameters must be (int, EventArg) instead of (EventArg). A handler without parameters
    // passes in both cases.
    if (rBinding.IsListTemplate)
        arguments.insert(arguments.begin(), &TypeOf<int>());
    if (!method || (!method->Parameters.empty() && method->Parameters != arguments))
        rSource.Fail(fmt::format("{0} must take nothing, or {1}an EventArg", path.Member,
                                 rBinding.IsListTemplate ? "an index and " : ""));
}

void Check(ViewModelDataSourceTemplate& rCollection, DataNode& rSource) {
    rCollection.GetPaths();
    RequireListed(rSource, "TemplatePath", rCollection.TemplateViewModels);
    // This compares the object's exact type, so the view-model path is required of derived
    // collections but not of a plain template.
    if (&rCollection.GetType() != &TypeOf<ViewModelDataSourceTemplate>())
        RequireListed(rSource, "ViewModelPath", rCollection.ModelPaths);
}

// Listing their paths has had these two find the view on their own object.

void Check(ViewModelDataSourceList&, DataNode& rSource) {
    rSource.Set("ListView", DataNode::Scalar(".", rSource.Where));
}

void Check(ViewModelDataSourceTab&, DataNode& rSource) {
    rSource.Set("TabView", DataNode::Scalar(".", rSource.Where));
}

// Compares the marked fields of the hosted class with the objects that the container offers.
void Check(Framework::MBContainer& rHost, DataNode& rSource) {
    const Type* hosted = TypeResolveManager::Instance().GetType(rHost.ClassName());
    // A class of another module is the business of whichever program registers it.
    if (!hosted && rHost.ClassName().starts_with("Game."))
        rSource.Fail(fmt::format("unknown class '{0}'", rHost.ClassName()));
    // A class that is not registered here has no fields to go through, so its objects stay
    // unchecked.
    for (const Member* field : hosted ? hosted->Members(MemberKind::Field) : std::vector<const Member*>()) {
        const auto* marker = field->Markers.Find<Framework::GameBindingAttribute>();
        // A field takes part only if its marker gives a name to look for.
        if (!marker || marker->Name.empty())
            continue;
        const std::string& wanted = Deref(field->ValueType->Element).FullName;
        const auto entry = std::ranges::find(rHost.Objects(), marker->Name, &Framework::VelumObject::Name);
        // The first object of that name decides, and its type must equal the field's full type
        // name. The name of a derived type does not pass.
        if (entry == rHost.Objects().end() || entry->Type != wanted)
            rSource.Fail(
                fmt::format("{0} needs an object '{1}' of the type {2}", hosted->Name(), marker->Name, wanted));
    }
}

template <class... TComponents>
void CheckAs(Component& rComponent, DataNode& rSource) {
    // Each type gets its own instance of this lambda, so the overload is chosen at compile time. A
    // failed cast gives null and is skipped. The casts run in the order of the template's
    // arguments, and one component may pass several of them.
    const auto check = [&rSource](auto* rTyped) {
        if (rTyped)
            Check(*rTyped, rSource);
    };
    (check(dynamic_cast<TComponents*>(&rComponent)), ...);
}

// An empty list gives an empty string, so its heading disappears as well.
std::string Section(std::string_view rHeading, const Texts& rPaths) {
    return rPaths.empty() ? "" : fmt::format("  {0}\n    {1}\n", rHeading, fmt::join(rPaths, "\n    "));
}

} // namespace

void AddBindingChecks(Packing& rPacking) {
    // The checks look classes up by name, so the game's module has to be registered before any of
    // them runs.
    TypeResolveManager::Instance().AddAssembly(Game::GameModule);
    // The order of the types matters: the ViewModelDataSourceTemplate check lists the paths, and
    // the list and tab checks after it rely on that having found the view.
    rPacking.ComponentChecks.emplace_back(
        &CheckAs<ViewModelContainer, ViewModelDataSource, MemberBindingAbstract, MemberBindingTwoWay, EventBinding,
                 ViewModelDataSourceTemplate, ViewModelDataSourceList, ViewModelDataSourceTab, Framework::MBContainer>);
}

std::string DescribeValidPaths(const Component& rOnObject) {
    const Handle<SceneObject>& object = rOnObject.Owner();
    std::vector<const Type*> types;
    Texts models;
    for (const BindableMember& property : GetViewProperties(object)) {
        const Type* type = property.Member->ValueType;
        // Models are looked up by property type, so two view properties of the same type would
        // list the same models twice.
        if (std::ranges::count(types, type) > 0)
            continue;
        types.push_back(type);
        // Asks once for ordinary properties and once for those within a list's items, and joins
        // both answers.
        for (const bool isList : {false, true})
            std::ranges::move(GetAllViewModelPaths(GetViewModelProperties(object, *type, isList)),
                              std::back_inserter(models));
    }
    return object->Path() + '\n' + Section("view properties", GetAllViewPaths(object)) +
           Section("view-model properties", models) +
           Section("lists", GetAllViewModelPaths(GetListViewModelProperties(object))) +
           Section("events", GetBindableEventPaths(object)) + Section("handlers", GetViewModelBindingEvents(object));
}

} // namespace Orvane::Pack
