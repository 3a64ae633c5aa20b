/*
 * Runs a derived class's hooks inside the base's steps: the base goes first in Initialize and
 * Update, and last in Dispose.
 */
#include "framework/objects/OrvaneObject.h"

namespace Orvane::Framework {

Task<> OrvaneObject::Initialize() {
    co_await TOrvaneObject::Initialize();
    co_await OnInitialize();
}

void OrvaneObject::Update() {
    TOrvaneObject::Update();
    OnUpdate();
}

void OrvaneObject::Dispose() {
    try {
        OnDispose();
    } catch (...) {
        // Unbinds on the failing path too, before the exception goes on to the caller.
        TOrvaneObject::Dispose();
        throw;
    }
    TOrvaneObject::Dispose();
}

} // namespace Orvane::Framework
