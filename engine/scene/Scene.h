#pragma once

#include "engine/scene/SceneObject.h"

namespace Orvane {

class Template;

enum class SceneMode { Single, Additive };

/// Every object that is in play, and the passes over their components. No pass is disturbed by objects that come or
/// go during it: a component enabled during one takes part from the next.
class Scene {
public:
    static Scene& Current();

    /// Brings in copies of the template's top-level children, as the scene of the template's name, and wakes them
    /// together. In Single mode every object that is not kept is destroyed first.
    void Open(const Template& rScene, SceneMode nMode = SceneMode::Single);
    /// Destroys the objects of that scene that are not kept.
    void Close(std::string_view rName);
    /// The scene last opened in Single mode; new top objects belong to it.
    const std::string& Name() const { return mName; }
    /// Lets the top object of that object's hierarchy outlive every scene.
    void KeepAcrossLoads(SceneObject& rObject);

    /// The live list of top objects.
    const std::vector<Ptr<SceneObject>>& Roots() const { return mRoots; }
    /// The first active object, depth first, whose path ends in those whole names; a leading "/" anchors it at the top.
    Handle<SceneObject> Find(std::string_view rPath) const;
    Handle<SceneObject> FindWithTag(std::string_view rTag) const;
    Handle<SceneObject> FindActive(const std::function<bool(const SceneObject&)>& rMatches) const;

    // The frame loop's side.

    /// Starts the components that have not started yet.
    void StartPending();
    /// As many fixed steps as game time has gone on by, each followed by rAfterStep.
    void RunFixedSteps(const std::function<void()>& rAfterStep);
    void RunFrame();
    void RunLateFrame();
    void FreeDestroyed();
    void NotifyPause(bool bIsPaused);
    void NotifyFocus(bool bHasFocus);
    void NotifyQuit();

private:
    friend class Component;
    friend class SceneObject;

    void AddRoot(Ptr<SceneObject> rObject);
    void DestroyRoots(const std::function<bool(const SceneObject&)>& rMatches);
    void Clear();
    void List(Ptr<Component> rComponent);
    void FreeAtEndOfFrame(Ptr<SceneNode> rNode) { mDestroyed.push_back(std::move(rNode)); }

    template <class THook>
    void RunPass(THook rHook);

    std::string mName;
    std::vector<Ptr<SceneObject>> mRoots;
    /// In execution order; those that have stopped running leave at the end of the frame.
    std::vector<Ptr<Component>> mRunning;
    std::vector<Ptr<Component>> mNewlyRunning;
    std::vector<Ptr<SceneNode>> mDestroyed;
    double mUnsteppedTime = 0;
    int mPassDepth = 0;
    bool mIsShutdownArranged = false;
};

} // namespace Orvane
