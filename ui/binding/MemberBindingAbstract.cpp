/*
 * Copies values between the two resolved ends of a binding, in either direction, through one
 * shared helper. GetPaths serves the packer instead: it resolves the view's end, then offers view
 * model properties of the same type.
 */
#include "ui/binding/MemberBindingAbstract.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/binding/DataBindingTypeResolve.h"

namespace Orvane::UI {
namespace {

void Copy(const std::optional<DataBindingProperty>& rFrom, const std::optional<DataBindingProperty>& rTo) {
    // A missing source still writes: the target then receives an empty Value. A missing target
    // makes the copy a no-op.
    const Value value = rFrom ? rFrom->GetValue() : Value();
    if (rTo)
        rTo->SetValue(value);
}

} // namespace

void MemberBindingAbstract::Describe(TypeBuilder<MemberBindingAbstract>& rType) {
    rType.Field("IsListTemplate", &MemberBindingAbstract::IsListTemplate)
        .Field("ViewPath", &MemberBindingAbstract::ViewPath)
        .Field("ViewModelPath", &MemberBindingAbstract::ViewModelPath);
}

void MemberBindingAbstract::SyncFromViewModel() const {
    Copy(ViewModelProp, ViewProp);
}

void MemberBindingAbstract::SyncFromView() const {
    Copy(ViewProp, ViewModelProp);
}

void MemberBindingAbstract::GetPaths() {
    using namespace DataBindingTypeResolve;
    ViewPaths = GetAllViewPaths(Owner());
    ViewProp = MakeViewDataBindingProperty(Owner(), ViewPath);
    // The view property's type is the filter for the other side, so without a resolved property
    // ModelPaths keeps what it held before.
    if (ViewProp)
        ModelPaths =
            GetAllViewModelPaths(GetViewModelProperties(Owner(), *ViewProp->Property->ValueType, IsListTemplate));
    ChooseDefault(ViewPath, ViewPaths);
    ChooseDefault(ViewModelPath, ModelPaths);
}

} // namespace Orvane::UI
