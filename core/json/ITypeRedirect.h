#pragma once

#include "engine/base/Runtime.h"
#include "engine/reflect/Type.h"

namespace Orvane::Core {

/// Lets the program choose which type is built where JSON is read as another.
class ITypeRedirect {
public:
    using Handler = std::function<const Type*(const Type&)>;

    /// Unset by default.
    static Handler& GetRedirectTypeHandler() { return Runtime::Local<ITypeRedirect>().mHandler; }

    static const Type& GetRedirectType(const Type& rType) {
        const Handler& handler = GetRedirectTypeHandler();
        return handler ? Deref(handler(rType)) : rType;
    }

private:
    Handler mHandler;
};

} // namespace Orvane::Core
