/*
 * Holds the roots of the running scene and drives their components. A component that starts to run
 * waits in mNewlyRunning until StartPending moves it, sorted by execution order, into mRunning,
 * which RunPass walks for frames, fixed steps and notifications. One that stops while in mRunning
 * is skipped there until FreeDestroyed clears it out; mIsListed spans both lists, so switching off
 * and on in between does not enter it twice. FreeDestroyed must not run inside a pass, because it
 * erases from the list being walked.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Runtime.h"
#include "engine/base/Time.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Template.h"

namespace Orvane {
namespace {

using Matcher = std::function<bool(const SceneObject&)>;

SceneObject* FindIn(const std::vector<Ptr<SceneObject>>& rObjects, const Matcher& rMatches) {
    for (const Ptr<SceneObject>& object : rObjects) {
        // An inactive object is skipped together with everything below it.
        if (!object->IsActive())
            continue;
        if (rMatches(*object))
            return object.get();
        if (SceneObject* found = FindIn(object->ChildList(), rMatches))
            return found;
    }
    return nullptr;
}

bool PathEndsWith(const SceneObject& rObject, std::string_view rPath) {
    const size_t slash = rPath.rfind('/');
    if (slash == std::string_view::npos)
        return rObject.Name() == rPath;
    if (rObject.Name() != rPath.substr(slash + 1))
        return false;
    const Handle<SceneObject> parent = rObject.Parent();
    // For "/A/B", the parent of B is tested against "/A", where the slash at 0 asks for an object
    // without a parent. For "A/B" it is tested against the plain name A, at any depth.
    return slash == 0 ? !parent : parent && PathEndsWith(*parent, rPath.substr(0, slash));
}

} // namespace

Scene& Scene::Current() {
    return Runtime::Local<Scene>();
}

void Scene::Open(const Template& rScene, SceneMode nMode) {
    const Ptr<SceneObject> holder = Cloner::Copy(*rScene.Root());
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the template may go with the old objects.
    const std::string name = rScene.Name();
    if (nMode == SceneMode::Single) {
        DestroyRoots([](const SceneObject& rRoot) { return !rRoot.mIsKept; });
        mName = name;
    }
    SceneObject::Components activated;
    // The children are taken out of the holder first, so that linking them elsewhere does not
    // change the vector being walked.
    for (const Ptr<SceneObject>& object : std::exchange(holder->mChildren, {})) {
        object->Link(nullptr);
        // Written after Link: AddRoot marks a root with mName, which still names the earlier scene
        // unless the mode is Single.
        object->mSceneName = name;
        object->PropagateActive(activated);
    }
    SceneObject::SyncComponents(std::move(activated));
}

void Scene::Close(std::string_view rName) {
    DestroyRoots([rName](const SceneObject& rRoot) { return !rRoot.mIsKept && rRoot.mSceneName == rName; });
}

void Scene::KeepAcrossLoads(SceneObject& rObject) {
    // DestroyRoots looks only at roots, so the mark has to climb to the topmost object.
    if (rObject.mParent)
        KeepAcrossLoads(*rObject.mParent);
    else
        rObject.mIsKept = true;
}

Handle<SceneObject> Scene::Find(std::string_view rPath) const {
    return FindActive([rPath](const SceneObject& rObject) { return PathEndsWith(rObject, rPath); });
}

Handle<SceneObject> Scene::FindWithTag(std::string_view rTag) const {
    return FindActive([rTag](const SceneObject& rObject) { return rObject.Tag() == rTag; });
}

Handle<SceneObject> Scene::FindActive(const Matcher& rMatches) const {
    return FindIn(mRoots, rMatches);
}

void Scene::AddRoot(Ptr<SceneObject> rObject) {
    rObject->mSceneName = mName;
    mRoots.push_back(std::move(rObject));
    if (!std::exchange(mIsShutdownArranged, true))
        Runtime::AtShutdown([this] { Clear(); }, Runtime::ShutdownStage::Scene);
}

void Scene::DestroyRoots(const Matcher& rMatches) {
    // A copy is walked, because Destroy takes roots out of mRoots; mIsSceneRoot is read at each
    // step, since destroying one root may have changed another.
    for (const Ptr<SceneObject>& root : std::vector(mRoots))
        if (root->mIsSceneRoot && rMatches(*root))
            root->Destroy();
}

void Scene::Clear() {
    while (!mRoots.empty())
        mRoots.back()->Destroy();
    FreeDestroyed();
    mIsShutdownArranged = false;
}

void Scene::List(Ptr<Component> rComponent) {
    if (!std::exchange(rComponent->mIsListed, true))
        mNewlyRunning.push_back(std::move(rComponent));
}

void Scene::StartPending() {
    // A notification sent from inside a pass must not reorder the list under that pass.
    while (mPassDepth == 0 && !mNewlyRunning.empty()) {
        // Taken out whole, because an OnStart may set further components running; those collect in
        // the emptied list for the next turn of the loop.
        std::vector<Ptr<Component>> added = std::exchange(mNewlyRunning, {});
        std::ranges::stable_sort(added, {}, &Component::ExecutionOrder);
        for (const Ptr<Component>& component : added) {
            component->mIsListed = component->mIsRunning;
            if (!component->mIsRunning)
                continue;
            const int order = component->ExecutionOrder();
            // Goes behind those of equal order: a new 0 among 0, 0, 5 lands at index 2.
            mRunning.insert(std::ranges::upper_bound(mRunning, order, {}, &Component::ExecutionOrder), component);
            if (!std::exchange(component->mIsStarted, true))
                Guarded([&] { component->OnStart(); });
        }
    }
}

template <class THook>
void Scene::RunPass(THook rHook) {
    StartPending();
    ++mPassDepth;
    // An earlier hook may have switched a later component off, so each is checked just before its
    // turn.
    for (const Ptr<Component>& component : mRunning)
        if (component->mIsRunning)
            Guarded([&] { rHook(*component); });
    --mPassDepth;
}

void Scene::RunFixedSteps(const std::function<void()>& rAfterStep) {
    // Were the step 0.02, a frame of 0.05 would give two steps and carry 0.01 over to the next
    // frame.
    for (mUnsteppedTime += Time::Delta(); mUnsteppedTime >= Time::FixedDelta; mUnsteppedTime -= Time::FixedDelta) {
        RunPass([](Component& rComponent) { rComponent.OnFixedStep(); });
        rAfterStep();
    }
}

void Scene::RunFrame() {
    RunPass([](Component& rComponent) { rComponent.OnFrame(); });
}

void Scene::RunLateFrame() {
    RunPass([](Component& rComponent) { rComponent.OnLateFrame(); });
}

void Scene::NotifyPause(bool bIsPaused) {
    RunPass([bIsPaused](Component& rComponent) { rComponent.OnApplicationPause(bIsPaused); });
}

void Scene::NotifyFocus(bool bHasFocus) {
    RunPass([bHasFocus](Component& rComponent) { rComponent.OnApplicationFocus(bHasFocus); });
}

void Scene::NotifyQuit() {
    RunPass([](Component& rComponent) { rComponent.OnApplicationQuit(); });
}

void Scene::FreeDestroyed() {
    // Everything is freed after the lists are whole again: a destructor may destroy further objects.
    std::vector<Ptr<SceneNode>> freed = std::exchange(mDestroyed, {});
    const auto leaves = [&freed](const Ptr<Component>& rComponent) {
        // Keeps the mark true to the lists, so that a component that leaves can be listed again
        // when it next runs.
        rComponent->mIsListed = rComponent->mIsRunning;
        if (!rComponent->mIsRunning)
            freed.push_back(rComponent);
        return !rComponent->mIsRunning;
    };
    std::erase_if(mRunning, leaves);
    std::erase_if(mNewlyRunning, leaves);
}

} // namespace Orvane
