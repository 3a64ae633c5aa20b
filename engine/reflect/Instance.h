#pragma once

#include "engine/reflect/Object.h"

namespace Orvane {

template <class T>
const Type& TypeOf();

/// Refers to an object or a plain record whose members are to be reached by reflection. It owns nothing.
class Instance {
public:
    /// No instance: what static members take.
    Instance() = default;
    Instance(void* rAddress, const Type& rType) : mAddress(rAddress), mType(&rType) {}
    Instance(Object& rObject) : Instance(dynamic_cast<void*>(&rObject), rObject.GetType()) {}

    template <class TRecord>
    static Instance Of(TRecord& rRecord) {
        if constexpr (ObjectType<TRecord>)
            return Instance(static_cast<Object&>(rRecord));
        else
            return Instance(&rRecord, TypeOf<TRecord>());
    }

    const Type& GetType() const;
    /// The address of its part of that type, which must be its own type or one of its bases.
    void* AddressAs(const Type& rType) const;

private:
    void* mAddress = nullptr;
    const Type* mType = nullptr;
};

} // namespace Orvane
