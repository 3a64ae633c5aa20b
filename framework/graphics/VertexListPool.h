#pragma once

#include "core/pool/TObjectPool.h"
#include "engine/base/Ptr.h"
#include "engine/base/Runtime.h"

namespace Orvane::Framework {

/// Empty lists that keep their storage; one pool for each type of element.
template <class T>
class VertexListPool {
public:
    using List = Ptr<std::vector<T>>;

    static List Alloc() { return Pool().Alloc(); }
    static void Free(List rList) { Pool().Free(std::move(rList)); }
    static void Destroy() { Pool().Destroy(); }

private:
    static Core::TObjectPool<List>& Pool() { return Runtime::Local<VertexListPool>().mListPool; }
    static void Empty(const List& rList) { Deref(rList).clear(); }

    Core::TObjectPool<List> mListPool{[] { return std::make_shared<std::vector<T>>(); }, &Empty, &Empty};
};

} // namespace Orvane::Framework
