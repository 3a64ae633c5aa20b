#include "engine/base/Runtime.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Orvane::Runtime {
namespace {

using Actions = std::vector<std::function<void()>>;
constexpr size_t StageCount = static_cast<size_t>(ShutdownStage::Services) + 1;

std::array<Actions, StageCount>& Stages() {
    static std::array<Actions, StageCount> stages;
    return stages;
}

} // namespace

void AtShutdown(std::function<void()> rAction, ShutdownStage nStage) {
    Stages()[static_cast<size_t>(nStage)].push_back(std::move(rAction));
}

void Shutdown() {
    // A destructor may bring a service of an earlier stage back, so the search starts over each time.
    while (true) {
        const auto stage = std::ranges::find_if_not(Stages(), &Actions::empty);
        if (stage == Stages().end())
            return;
        const std::function<void()> action = std::move(stage->back());
        stage->pop_back();
        Guarded(action);
    }
}

} // namespace Orvane::Runtime
