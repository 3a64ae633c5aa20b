/*
 * Wraps a waiting coroutine in a callable that owns it, and lists it so that shutdown can destroy
 * those still waiting. Resuming and destroying both go through Release, which gives up the handle
 * first, so a coroutine is resumed or destroyed once at most.
 */
#include "engine/task/Suspension.h"

#include "engine/base/Runtime.h"

#include <list>
#include <memory>
#include <utility>

namespace Orvane::Detail {
namespace {

class WaitingCoroutine;

struct WaitingList {
    std::list<WaitingCoroutine*> Items;
    bool IsShutdownArranged = false;
};

class WaitingCoroutine {
public:
    explicit WaitingCoroutine(std::coroutine_handle<> rCoroutine) : mCoroutine(rCoroutine) {
        WaitingList& list = Runtime::Local<WaitingList>();
        mPlace = list.Items.insert(list.Items.end(), this);
        if (!std::exchange(list.IsShutdownArranged, true))
            Runtime::AtShutdown(&DestroyAll, Runtime::ShutdownStage::Tasks);
    }

    WaitingCoroutine(const WaitingCoroutine&) = delete;
    WaitingCoroutine& operator=(const WaitingCoroutine&) = delete;
    ~WaitingCoroutine() { Destroy(); }

    void Resume() {
        // Release comes first because the resumed coroutine may drop the callable and with it this
        // object, whose destructor would otherwise destroy a running frame.
        if (mCoroutine)
            Release().resume();
    }

private:
    static void DestroyAll() {
        WaitingList& list = Runtime::Local<WaitingList>();
        // Destroying one frame can drop others from the list, so the loop takes the last item
        // afresh instead of holding an iterator.
        while (!list.Items.empty())
            list.Items.back()->Destroy();
        list.IsShutdownArranged = false;
    }

    void Destroy() {
        if (mCoroutine)
            Release().destroy();
    }

    std::coroutine_handle<> Release() {
        Runtime::Local<WaitingList>().Items.erase(mPlace);
        return std::exchange(mCoroutine, nullptr);
    }

    std::coroutine_handle<> mCoroutine;
    std::list<WaitingCoroutine*>::iterator mPlace;
};

} // namespace

std::function<void()> Suspension(std::coroutine_handle<> rCoroutine) {
    // std::function must be copyable; its copies share one owner, and the last to go destroys a
    // coroutine still waiting.
    return [waiting = std::make_shared<WaitingCoroutine>(rCoroutine)] { waiting->Resume(); };
}

} // namespace Orvane::Detail
