/*
 * Works out what is visible of a scene object: where it is, its text and its pictures. ScreenRect
 * and ShownPicture look these up in the components, WindowRect turns the rectangle to a top-left
 * origin, and the recursive functions gather the results from an object and its active
 * descendants. An inactive object ends the recursion, so nothing below it is counted or printed.
 */
#include "tools/drive/Inspection.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/RawImage.h"

namespace Orvane::Drive {
namespace {

std::optional<Rect> ScreenRect(const SceneObject& rObject) {
    if (const auto rect = rObject.GetComponent<RectTransform>())
        return rect->ScreenRect();
    // Without a RectTransform, the first running camera that draws the layer of the sprite's own
    // object projects its bounds. If no camera does, there is no rectangle.
    if (const auto renderer = rObject.GetComponentInChildren<SpriteRenderer>())
        for (const Handle<Camera>& camera : Camera::Running())
            if (camera->CullingMask() & Layer::MaskOf(renderer->Owner()->GetLayer()))
                return camera->WorldToScreen(renderer->Bounds());
    return std::nullopt;
}

// The first kind of component found decides, even if it holds no picture: an Image without a
// sprite hides a SpriteRenderer beside it.
Ptr<Asset> ShownPicture(const SceneObject& rObject) {
    if (const auto image = rObject.GetComponent<Image>())
        return image->GetSprite();
    if (const auto image = rObject.GetComponent<RawImage>())
        return image->GetTexture();
    const auto renderer = rObject.GetComponent<SpriteRenderer>();
    return renderer ? renderer->GetSprite() : nullptr;
}

std::string DescribeObject(const SceneObject& rObject) {
    std::string line = rObject.Path();
    if (const std::optional<Rect> rect = WindowRect(rObject))
        line += fmt::format(" [{0},{1} {2}x{3}]", std::lround(rect->Min.x), std::lround(rect->Min.y),
                            std::lround(rect->Size.x), std::lround(rect->Size.y));
    // The debug format quotes the text and escapes line breaks, so each object keeps to one line.
    if (const auto label = rObject.GetComponent<Label>())
        line += fmt::format(" {0:?}", label->Text());
    if (const Ptr<Asset> picture = ShownPicture(rObject))
        line += fmt::format(" <{0}>", picture->Name());
    return line + '\n';
}

} // namespace

std::optional<Rect> WindowRect(const SceneObject& rObject) {
    const std::optional<Rect> rect = ScreenRect(rObject);
    // Flipping y swaps the edges: in a window 1280 high, 100 to 300 becomes 1180 to 980. So the
    // rectangle is rebuilt from both corners.
    return rect ? Rect::FromCorners(Screen::FlipY(rect->Min), Screen::FlipY(rect->Max())) : rect;
}

std::optional<std::string> ShownText(const SceneObject& rObject) {
    const auto label = rObject.GetComponentInChildren<Label>();
    return label ? std::optional(label->Text()) : std::nullopt;
}

int CountPictures(const SceneObject& rObject) {
    if (!rObject.IsActive())
        return 0;
    int count = ShownPicture(rObject) ? 1 : 0;
    for (const Ptr<SceneObject>& child : rObject.ChildList())
        count += CountPictures(*child);
    return count;
}

std::string DescribeTree(const SceneObject& rObject) {
    if (!rObject.IsActive())
        return "";
    std::string lines = DescribeObject(rObject);
    for (const Ptr<SceneObject>& child : rObject.ChildList())
        lines += DescribeTree(*child);
    return lines;
}

} // namespace Orvane::Drive
