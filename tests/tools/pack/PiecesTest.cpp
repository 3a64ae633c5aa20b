/*
 * Expands pieces, the reusable fragments of views, and the short form of rectangles, and compares
 * the resulting trees as texts. Source and expectation go through the same parser and printer, so
 * only the content counts and not the layout.
 */
#include "tools/pack/objects/Pieces.h"

#include "tests/support/Failure.h"
#include "tools/pack/Yaml.h"
#include "tools/pack/objects/RectShorthand.h"

#include <gmock/gmock.h>

namespace Orvane::Pack {
namespace {

constexpr const char* Library = R"(
Card:
  params: {title: required, icon: ~, size: [1, 2]}
  Box: {Size: $size, Icon: $icon}
  children:
    - {name: Title, Text: "<$(title)s>"}
    - {name: Icon, if: $icon}
    - {name: Body, slot: true, children: [{name: Line}]}
Plain: {children: [{name: Inside, slot: true}]}
Framed:
  use: Plain
  slot: true
  children: [{name: Rim}]
Holder: {children: [{name: Part, use: Plain}]}
Bounce: [0, 2, 1]
Endless: {children: [{use: Endless}]}
)";

/// Flow style with sorted keys, so that two trees can be compared as texts.
std::string Show(const DataNode& rNode) {
    std::vector<std::string> items;
    for (const DataNode& item : rNode.Items)
        items.push_back(rNode.IsMap() ? item.Key + ": " + Show(item) : Show(item));
    // The order of keys in a map has no meaning, whereas the order of a list does, so only maps
    // are sorted.
    if (rNode.IsMap())
        std::ranges::sort(items);
    return rNode.IsScalar() ? rNode.Text : fmt::format("({0})", fmt::join(items, ", "));
}

DataNode Expanded(const std::string& rYaml) {
    Pieces pieces;
    pieces.Add(ParseYaml(Library, "pieces.yaml"));
    return pieces.Expand(ParseYaml(rYaml, "view.yaml"));
}

TEST(Pieces, Expand) {
    // With the title cat, <$(title)s> becomes <cats>; the icon is null, so both its property and
    // the object under its condition vanish. Children given by the user are appended in the slot.
    // Holder has no slot of its own, and the one inside Plain stays private to it, so there they
    // go to the root.
    const std::pair<const char*, const char*> cases[] = {
        {"{use: Card, with: {title: cat}}",
         "{Box: {Size: [1, 2]}, children: [{name: Title, Text: <cats>}, {name: Body, children: [{name: Line}]}]}"},
        {"{use: Card, with: {title: a, icon: paw}, Box: {Size: ~, Tint: red}, override: {Title: {Text: b}},"
         " children: [{name: Mine}]}",
         "{Box: {Icon: paw, Tint: red}, children: [{name: Title, Text: b}, {name: Icon},"
         " {name: Body, children: [{name: Line}, {name: Mine}]}]}"},
        {"{use: Framed, children: [{name: Mine}]}",
         "{children: [{name: Inside, children: [{name: Rim}, {name: Mine}]}]}"},
        {"{use: Holder, children: [{name: Mine}]}",
         "{children: [{name: Part, children: [{name: Inside}]}, {name: Mine}]}"},
        {"{Curve: {use: Bounce}, Price: 5$$}", "{Curve: [0, 2, 1], Price: 5$}"},
        {"[{repeat: 2, name: a$index-$number}, {repeat: 0, name: never}]", "[{name: a0-1}, {name: a1-2}]"},
        {"[{repeat: [x, y], name: $item}]", "[{name: x}, {name: y}]"},
        {"[{repeat: [{n: 1, on: true}, {n: 2, on: false}], if: $on, children: [{repeat: 2, name: $n.$index}]}]",
         "[{children: [{name: 1.0}, {name: 1.1}]}]"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Show(Expanded(source)), Show(ParseYaml(expected, ""))) << source;
}

TEST(Pieces, MisuseIsReportedWhereItWasWritten) {
    // A missing parameter is reported where the piece is used, an unknown one on the line of its
    // name, and the self-use inside the library file.
    const std::pair<const char*, const char*> cases[] = {
        {"use: Card", "view.yaml:1: the piece 'Card' needs the parameter 'title'"},
        {"use: Card\nwith: {titel: a}", "view.yaml:2: the piece 'Card' has no parameter 'titel'"},
        {"use: Plain\noverride: {Outside: {}}", "view.yaml:2: the piece has no object named 'Outside'"},
        {"use: Endless", "pieces.yaml:16: the piece 'Endless' uses itself"},
        {"&loop [*loop]", "view.yaml:1: nested too deeply"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Testing::FailureOf([text = source] { Expanded(text); }), expected);
}

TEST(RectShorthand, GivesAnchorsPivotPositionAndSize) {
    // Insets run left, top, right, bottom. For [10, 90, 30, 20] the size is -(10 + 30) = -40 by
    // -(90 + 20) = -110, and the centre moves by (10 - 30) / 2 = -10 and (20 - 90) / 2 = -35.
    const std::pair<const char*, const char*> cases[] = {
        {"rect: {size: [200, 60], at: [0, 40]}", "[[0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [0, 40], [200, 60]]"},
        {"rect: {anchor: top-left, at: [20, -20], size: 64}", "[[0, 1], [0, 1], [0, 1], [20, -20], [64, 64]]"},
        {"rect: {inset: [10, 90, 30, 20]}", "[[0, 0], [1, 1], [0.5, 0.5], [-10, -35], [-40, -110]]"},
        {"rect: {anchor: top-edge, size: 80, inset: 16}", "[[0, 1], [1, 1], [0.5, 1], [0, -16], [-32, 80]]"},
        {"rect: {anchor: [0, 0, 0.5, 1], pivot: 0, inset: 4}", "[[0, 0], [0.5, 1], [0, 0], [4, 4], [-8, -8]]"},
        {"name: unsaid", "[[0, 0], [1, 1], [0.5, 0.5], [0, 0], [0, 0]]"},
    };
    for (const auto& [source, expected] : cases) {
        DataNode object = ParseYaml(source, "");
        ExpandRects(object, true);
        // Wrapping the items as a list drops any keys, so the five values are compared by
        // position.
        EXPECT_EQ(Show(DataNode::List(object.At("RectTransform").Items)), Show(ParseYaml(expected, ""))) << source;
    }
}

} // namespace
} // namespace Orvane::Pack
