#pragma once

#include "engine/base/Ptr.h"

#include <type_traits>

namespace Orvane {

class Type;
template <class T>
class TypeBuilder;

/// Base of everything that is shared by pointer and knows its own type. Make one with std::make_shared.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    const Type& GetType() const;

protected:
    /// This object as its owners hold it, for a callback that must keep it alive: `[self = Share(this)]`.
    template <class T>
    static Ptr<T> Share(T* rSelf) {
        return Ptr<T>(rSelf->shared_from_this(), rSelf);
    }
};

template <class T>
concept ObjectType = std::is_convertible_v<T*, const Object*>;

} // namespace Orvane
