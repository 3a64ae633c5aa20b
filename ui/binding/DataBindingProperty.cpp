#include "ui/binding/DataBindingProperty.h"

namespace Orvane::UI {

DataBindingProperty::DataBindingProperty(Ptr<Object> rOwner, std::string rName)
    : DataBindingProperty(std::move(rOwner), "", std::move(rName)) {}

DataBindingProperty::DataBindingProperty(Ptr<Object> rOwner, std::string rKey, std::string rName)
    : PropertyOwnerKey(std::move(rKey)), PropertyOwner(std::move(rOwner)), PropertyName(std::move(rName)),
      Property(PropertyOwner ? FindProperty(PropertyOwner->GetType(), PropertyName) : nullptr) {}

const Member* DataBindingProperty::FindProperty(const Type& rType, std::string_view rName) {
    const Member* property = rType.FindMember(MemberKind::Property, rName);
    return property && property->IsPublic() ? property : nullptr;
}

Value DataBindingProperty::GetValue() const {
    return Property ? Property->Get(Deref(PropertyOwner)) : Value();
}

void DataBindingProperty::SetValue(const Value& rValue) const {
    // The write may rebind this very end to another owner.
    if (const Ptr<Object> owner = PropertyOwner; Property)
        Property->Set(Deref(owner), rValue);
}

} // namespace Orvane::UI
