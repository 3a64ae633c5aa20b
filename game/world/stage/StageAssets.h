#pragma once

#include "engine/base/Ptr.h"
#include "engine/task/Task.h"
#include "ui/GameNamespace.h"

#include <string>
#include <vector>

namespace Orvane {
class Sprite;
class Template;
} // namespace Orvane

/// What the stage loads. A missing asset never stops the game.
namespace Game::StageAssets {

/// The template, switched off. For one that cannot be loaded an error is logged, and a white square whose animator has
/// those states stands in.
Task<Ptr<Template>> LoadTemplate(std::string rBundleName, std::string rAssetName, std::vector<std::string> rStates);

/// An atlas's sprite, or the whole of a background's texture; null when there is neither.
Task<Ptr<Sprite>> LoadPicture(std::string rName);

} // namespace Game::StageAssets
