#pragma once

#include "engine/scene/SceneObject.h"
#include "ui/binding/BindingOrder.h"
#include "ui/binding/DataBindingProperty.h"
#include "ui/binding/DataBindingPropertyWatcher.h"

namespace Orvane::UI {

class ReelScroller;
class TabView;

/// Base of the components that feed a collection view from a list in a view model. By itself it only tells the packer
/// the item type of the cell template below it.
class ViewModelDataSourceTemplate : public Component {
public:
    static void Describe(TypeBuilder<ViewModelDataSourceTemplate>& rType);

    int ExecutionOrder() const override { return BindingOrder::Binding; }
    /// For the packer: lists the valid paths, and gives an empty path the first of them.
    virtual void GetPaths();

    std::string ViewModelPath;
    /// The full name of the item type.
    std::string TemplatePath;
    std::optional<DataBindingProperty> ViewModelProp;
    std::optional<DataBindingPropertyWatcher> ViewModelPropertyWatcher;
    std::vector<std::string> ModelPaths;
    std::vector<std::string> TemplateViewModels;

protected:
    void GetModelPaths();
};

/// Feeds a recycling list, which must be bound to an ObservableList.
class ViewModelDataSourceList : public ViewModelDataSourceTemplate {
public:
    static void Describe(TypeBuilder<ViewModelDataSourceList>& rType);
    void GetPaths() override;

    Handle<ReelScroller> ListView;
    /// To the Refresh of the list that is bound now.
    Subscription RefreshSubscription;
};

/// Base of the sources that make one clone of an inactive template for each item.
class ViewModelDataSourceClones : public ViewModelDataSourceTemplate {
public:
    /// Destroys the earlier clones, shown or hidden, and whatever else is active under the parent.
    void DeleteClones(const Handle<SceneObject>& rTemplate, const Handle<SceneObject>& rParent);
    /// An active clone.
    Handle<SceneObject> AddClone(const SceneObject& rTemplate, const Handle<SceneObject>& rParent, std::string rName);

private:
    std::vector<Handle<SceneObject>> mClones;
};

class ViewModelDataSourceTab : public ViewModelDataSourceClones {
public:
    static void Describe(TypeBuilder<ViewModelDataSourceTab>& rType);
    void GetPaths() override;

    Handle<UI::TabView> TabView;
};

class ViewModelDataSourceArray : public ViewModelDataSourceClones {
public:
    static void Describe(TypeBuilder<ViewModelDataSourceArray>& rType);
    void GetPaths() override;

    /// The clones go beside it.
    Handle<SceneObject> ItemTemplateGo;
};

} // namespace Orvane::UI
