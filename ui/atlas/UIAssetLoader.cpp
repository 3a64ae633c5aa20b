#include "ui/atlas/UIAssetLoader.h"

#include "core/util/TextTool.h"
#include "engine/scene/Template.h"
#include "framework/assets/ABLoader.h"
#include "framework/assets/ABPlatform.h"

namespace Orvane::UI {
namespace {

using Framework::ABLoader;

} // namespace

std::string UIAssetLoader::BundleOf(std::string_view rViewName) {
    return fmt::format("game/ui/prefabs/{0}.ab", Core::TextTool::ToLower(rViewName));
}

Task<UIAssetLoader::LoaderRequest> UIAssetLoader::LoadUI(std::string rViewName) const {
    const bool isSimulate = Framework::ABPlatform::Instance().IsSumilateMode_GUI();
    const auto loaded = co_await ABLoader::Instance().LoadAsset(BundleOf(rViewName), rViewName, isSimulate);
    const Ptr<Template> found = loaded->AssetAs<Template>();
    co_return LoaderRequest{found ? found->Root() : nullptr, rViewName};
}

void UIAssetLoader::UnloadUI(std::string_view rViewName) const {
    ABLoader::Instance().UnloadAsset(BundleOf(rViewName));
}

} // namespace Orvane::UI
