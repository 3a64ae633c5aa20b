/*
 * Prepares collection sources for the packer and manages the clones that some of them make. Each
 * GetPaths override first lets the base list the item types, then offers the list properties to
 * bind. The list and tab sources do the second step only when their widget is on the same object.
 * At run time DeleteClones clears the old items and AddClone adds new ones, one call per item.
 */
#include "ui/binding/ViewModelDataSourceTemplate.h"

#include "core/util/UtilToolScene.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/UITool.h"
#include "ui/binding/DataBindingTypeResolve.h"
#include "ui/reel/ReelScroller.h"
#include "ui/widgets/TabView.h"

namespace Orvane::UI {

void ViewModelDataSourceTemplate::Describe(TypeBuilder<ViewModelDataSourceTemplate>& rType) {
    rType.Field("ViewModelPath", &ViewModelDataSourceTemplate::ViewModelPath)
        .Field("TemplatePath", &ViewModelDataSourceTemplate::TemplatePath);
}

void ViewModelDataSourceTemplate::GetPaths() {
    TemplateViewModels = DataBindingTypeResolve::GetAllViewModels();
}

void ViewModelDataSourceTemplate::GetModelPaths() {
    using namespace DataBindingTypeResolve;
    // Only properties that hold a list are offered, since a collection can't be fed from a single
    // value.
    ModelPaths = GetAllViewModelPaths(GetListViewModelProperties(Owner()));
    ChooseDefault(ViewModelPath, ModelPaths);
}

void ViewModelDataSourceList::Describe(TypeBuilder<ViewModelDataSourceList>& rType) {
    rType.Field("ListView", &ViewModelDataSourceList::ListView);
}

void ViewModelDataSourceList::GetPaths() {
    ViewModelDataSourceTemplate::GetPaths();
    // Overwrites any earlier reference, so the widget has to sit on this very object; otherwise
    // ListView becomes null and ModelPaths is left alone.
    ListView = Owner()->GetComponent<ReelScroller>();
    if (ListView)
        GetModelPaths();
}

void ViewModelDataSourceClones::DeleteClones(const Handle<SceneObject>& rTemplate, const Handle<SceneObject>& rParent) {
    // mClones is already empty while the loop runs over the old handles, so no destroyed clone
    // stays on record.
    for (const Handle<SceneObject>& clone : std::exchange(mClones, {}))
        Core::UtilTool::SafeDestroy(clone);
    // Must come before the sweep below, which takes active children: a template that sits under
    // the same parent would be destroyed with them.
    if (rTemplate)
        rTemplate->SetActive(false);
    UITool::DeleteChildren(rParent, true);
}

Handle<SceneObject> ViewModelDataSourceClones::AddClone(const SceneObject& rTemplate,
                                                        const Handle<SceneObject>& rParent, std::string rName) {
    // The handle is recorded at once, so the next DeleteClones finds the clone even if it has been
    // hidden by then.
    Handle<SceneObject> clone = mClones.emplace_back(rTemplate.Clone(rParent));
    clone->SetName(std::move(rName));
    // The template is kept inactive, so its copy has to be switched on.
    clone->SetActive(true);
    return clone;
}

void ViewModelDataSourceTab::Describe(TypeBuilder<ViewModelDataSourceTab>& rType) {
    rType.Field("TabView", &ViewModelDataSourceTab::TabView);
}

void ViewModelDataSourceTab::GetPaths() {
    ViewModelDataSourceTemplate::GetPaths();
    TabView = Owner()->GetComponent<UI::TabView>();
    if (TabView)
        GetModelPaths();
}

void ViewModelDataSourceArray::Describe(TypeBuilder<ViewModelDataSourceArray>& rType) {
    rType.Field("ItemTemplateGo", &ViewModelDataSourceArray::ItemTemplateGo);
}

void ViewModelDataSourceArray::GetPaths() {
    ViewModelDataSourceTemplate::GetPaths();
    // No widget is required here, so the choices are listed unconditionally.
    GetModelPaths();
}

} // namespace Orvane::UI
