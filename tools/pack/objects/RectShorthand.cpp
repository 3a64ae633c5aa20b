/*
 * Rewrites the `rect` key of an object tree into the five values of a `RectTransform` component,
 * working from parent to child. A scalar becomes an anchor first, then anchor, inset, pivot,
 * offset and size are combined axis by axis. Whether an object ends up with a `RectTransform`
 * decides whether its children without one get `fill`, so a parent must be expanded before its
 * children.
 */
#include "tools/pack/objects/RectShorthand.h"

#include "engine/base/Maths.h"

#include <map>

namespace Orvane::Pack {
namespace {

constexpr const char* Component = "RectTransform";
constexpr Vec2 DefaultSize{100, 100};

struct Anchors {
    Vec2 Min;
    // Left out, both corners are the same point, and the rectangle keeps its own size.
    Vec2 Max = Min;
};

Anchors ReadAnchors(const DataNode& rSource) {
    static const std::map<std::string, Anchors> named = {
        {"top-left", {{0, 1}}},          {"top", {{0.5, 1}}},
        {"top-right", {{1, 1}}},         {"left", {{0, 0.5}}},
        {"center", {{0.5, 0.5}}},        {"right", {{1, 0.5}}},
        {"bottom-left", {{0, 0}}},       {"bottom", {{0.5, 0}}},
        {"bottom-right", {{1, 0}}},      {"fill", {{0, 0}, {1, 1}}},
        {"top-edge", {{0, 1}, {1, 1}}},  {"bottom-edge", {{0, 0}, {1, 0}}},
        {"left-edge", {{0, 0}, {0, 1}}}, {"right-edge", {{1, 0}, {1, 1}}},
        {"row", {{0, 0.5}, {1, 0.5}}},   {"column", {{0.5, 0}, {0.5, 1}}},
    };
    if (rSource.IsList()) {
        // Two numbers serve as both corners, since `count - 2` is then 0; a longer list is read as
        // four, low corner first.
        const std::size_t count = rSource.Items.size() > 2 ? 4 : 2;
        const std::vector<float> numbers = rSource.AsFloats(count, count);
        return {{numbers[0], numbers[1]}, {numbers[count - 2], numbers[count - 1]}};
    }
    const auto found = named.find(rSource.AsText());
    if (found == named.end())
        rSource.Fail(fmt::format("unknown anchor '{0}'", rSource.Text));
    return found->second;
}

/// One number stands for all of them.
std::vector<float> ReadNumbers(const DataNode& rSource, std::size_t nCount) {
    return rSource.IsScalar() ? std::vector(nCount, rSource.AsFloat()) : rSource.AsFloats(nCount, nCount);
}

Vec2 ReadPair(const DataNode* rSource, Vec2 rDefault) {
    if (!rSource)
        return rDefault;
    const std::vector<float> numbers = ReadNumbers(*rSource, 2);
    return {numbers[0], numbers[1]};
}

DataNode ToComponent(const DataNode& rRect) {
    rRect.AllowKeys({"anchor", "at", "size", "inset", "pivot"});
    const DataNode* inset = rRect.Find("inset");
    const DataNode* anchor = rRect.Find("anchor");
    // An inset without an anchor implies `fill`, so that it measures from all four edges of the
    // parent.
    const Anchors anchors = ReadAnchors(anchor ? *anchor : DataNode::Scalar(inset ? "fill" : "center"));
    const Vec2 pivot = ReadPair(rRect.Find("pivot"), (anchors.Min + anchors.Max) / 2.0f);
    Vec2 position = ReadPair(rRect.Find("at"), Vec2(0));
    Vec2 size = ReadPair(rRect.Find("size"), DefaultSize);

    const std::vector<float> sides = inset ? ReadNumbers(*inset, 4) : std::vector(4, 0.0f);
    // The four sides run left, top, right, bottom, while y grows upwards, so the low corner takes
    // the first and the last.
    const Vec2 low(sides[0], sides[3]);
    const Vec2 high(sides[2], sides[1]);
    for (const int axis : {0, 1}) {
        // On a stretched axis the size is relative to the anchors and replaces any `size` given:
        // `fill` with an inset of 10 gives -20, and with the pivot at 0.5 the position stays 0.
        if (anchors.Min[axis] != anchors.Max[axis])
            size[axis] = 0 - low[axis] - high[axis];
        // The inset pushes the rectangle in from the side its pivot is on: `top-left` with an
        // inset of 8 has the pivot (0, 1) and moves by (8, -8).
        position[axis] += std::lerp(low[axis], -high[axis], pivot[axis]);
    }

    DataNode component = DataNode::Map(rRect.Where);
    for (const auto& [member, value] : {std::pair("AnchorMin", anchors.Min),
                                        {"AnchorMax", anchors.Max},
                                        {"Pivot", pivot},
                                        {"AnchoredPosition", position},
                                        {"SizeDelta", size}})
        component.Set(member, DataNode::Numbers({value.x, value.y}, rRect.Where));
    return component;
}

/// `rect: fill` is short for `rect: {anchor: fill}`.
DataNode AsRectMap(const DataNode& rRect) {
    if (!rRect.IsScalar())
        return rRect;
    DataNode map = DataNode::Map(rRect.Where);
    map.Set("anchor", rRect);
    return map;
}

} // namespace

void ExpandRects(DataNode& rObject, bool bParentIsRect) {
    std::optional<DataNode> rect = rObject.Take("rect");
    if (rect && rObject.Find(Component))
        rect->Fail("an object takes either 'rect' or 'RectTransform'");
    if (!rect && bParentIsRect && !rObject.Find(Component))
        rect = DataNode::Scalar("fill", rObject.Where);
    if (rect) {
        // First, because the other components of the object may look for it.
        rObject.Set(Component, ToComponent(AsRectMap(*rect)));
        // Relies on `Set` having appended the new key; the others keep their order.
        std::rotate(rObject.Items.begin(), rObject.Items.end() - 1, rObject.Items.end());
    }
    if (DataNode* children = rObject.Find("children"))
        for (DataNode& child : children->Items)
            ExpandRects(child, rObject.Find(Component) != nullptr);
}

} // namespace Orvane::Pack
