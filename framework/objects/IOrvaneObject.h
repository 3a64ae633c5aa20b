#pragma once

#include "engine/task/Task.h"

namespace Orvane::Framework {

/// A logic object's life: initialized once, updated every frame, disposed once.
class IOrvaneObject : public Object {
public:
    virtual Task<> Initialize() = 0;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

} // namespace Orvane::Framework
