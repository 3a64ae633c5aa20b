/*
 * Packs small content folders written on the spot and examines the bundles, from objects and
 * references in views to sprites, pages and error messages. The fixture owns a temporary folder
 * with the sources on one side and the packed result on the other, and points the content paths at
 * the result so that packed assets can be loaded back. Sources must be written before Pack is
 * called, since each call reads them anew. Two component types made for the tests stand in for
 * game code.
 */
#include "tools/pack/Packer.h"

#include "engine/assets/BundleFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/reflect/TypeModule.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "tests/support/Content.h"
#include "tests/support/Failure.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/art/Page.h"

#include <gmock/gmock.h>

namespace Orvane::Pack {
namespace {

using namespace testing;
using namespace Testing;

struct Prize {
    // The order of the fields matters: a value written as a plain list, such as [yarn, 200], fills
    // them in this order.
    static void Describe(TypeBuilder<Prize>& rType) {
        rType.Field("Label", &Prize::Label).Field("Count", &Prize::Count);
    }

    std::string Label;
    // Eight bits wide, so that 256 is the smallest number that must be refused as out of range.
    std::uint8_t Count = 1;
};

// Has a field for each kind of value under test: references to an object, a component, either of
// the two and a template, as well as a nested value, a list and a map.
struct Probe : Component {
    static void Describe(TypeBuilder<Probe>& rType) {
        rType.Field("Target", &Probe::Target)
            .Field("Peer", &Probe::Peer)
            .Field("Anything", &Probe::Anything)
            .Field("Prefab", &Probe::Prefab)
            .Field("Best", &Probe::Best)
            .Field("Prizes", &Probe::Prizes)
            .Field("Offsets", &Probe::Offsets);
    }

    Handle<SceneObject> Target;
    Handle<Probe> Peer;
    // The common base type lets this refer to an object or to a component, which the text tells
    // apart by a # and the type.
    Handle<SceneNode> Anything;
    Ptr<Template> Prefab;
    // Defaults unlike those of Prize itself, so that a test can see which fields a partly written
    // value leaves alone.
    Prize Best{"crown", 9};
    std::vector<Prize> Prizes;
    std::map<int, Vec3> Offsets;
};

std::string Square(int nSide, const std::string& rInside = "", const std::string& rAttributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" {1}>{2}</svg>)", nSide,
                       rAttributes, rInside);
}

struct PackerTest : Test {
    // The types must be known before a view names them. The box sprite is there for the views of
    // many tests, and it puts the name 'box' in use.
    PackerTest() {
        Game::RegisterTypes();
        TypeModule("Tests", "PackerTest").Add<Prize>("Prize").Add<Probe, Component>("Probe");
        Paths::SetContentFolder(Folder / "packed");
        Write("art/ui/box.svg", Square(8));
    }

    void Write(const std::string& rFile, const std::string& rText) {
        Files::WriteText(Folder / "content" / rFile, rText);
    }
    PackResult Pack() { return PackContent(Folder / "content", Folder / "packed"); }

    // Writes the view, packs everything and returns a clone of the loaded root. The bundle's file
    // name is the view's name in lower case, while the asset keeps its capitals.
    Handle<SceneObject> PackView(const std::string& rYaml) {
        Write("views/Shop.yaml", rYaml);
        Pack();
        return LoadAsset<Template>("game/ui/prefabs/shop.ab", "Shop")->Root()->Clone();
    }

    TempFolder Folder;
};

TEST_F(PackerTest, BuildsObjectsAndValuesAsWritten) {
    const Handle<SceneObject> shop = PackView(R"(
layer: UI
Probe:
  Best: {Count: 3}
  Prizes: [{Label: fish}, [yarn, 200]]
  Offsets: {7: [1, 2]}
children:
  - {name: Sign, active: false, tag: Board, position: [1, 2], rotation: 90, scale: [2, 3], Probe: [{}, {Enabled: false}]}
)");
    const Handle<Probe> probe = shop->GetComponent<Probe>();
    // Only Count was written, so the label keeps its default. In the same way the first prize
    // keeps a Count of 1, and a vector given two numbers keeps 0 for z.
    EXPECT_THAT(probe->Best, FieldsAre("crown", 3));
    EXPECT_THAT(probe->Prizes, ElementsAre(FieldsAre("fish", 1), FieldsAre("yarn", 200)));
    EXPECT_EQ(probe->Offsets.at(7), Vec3(1, 2, 0));

    const Handle<SceneObject> sign = shop->Find("Sign");
    EXPECT_FALSE(sign->IsActiveSelf());
    EXPECT_EQ(sign->Tag(), "Board");
    // Only the root names a layer; the child takes it over.
    EXPECT_EQ(sign->GetLayer(), Layer::UI);
    EXPECT_EQ(sign->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(sign->LocalEulerAngles(), Vec3(0, 0, 90));
    EXPECT_EQ(sign->LocalScale(), Vec3(2, 3, 1));
    // A list under a component's name adds one component per item, so index 1 is the second Probe.
    EXPECT_FALSE(sign->GetComponents<Probe>().at(1)->IsEnabled());
}

TEST_F(PackerTest, ReferencesFindTheNearestObjectAndOtherTemplates) {
    // Written before PackView, because that call packs both views together and Shop refers to this
    // one.
    Write("views/Zebra.yaml", "SpriteRenderer: {Sprite: box}");
    const Handle<SceneObject> shop = PackView(R"(
Probe: {Target: Row2/Icon, Peer: Row1, Anything: Row2#Probe, Prefab: Zebra}
children:
  - {repeat: 2, name: Row$number, Probe: {Target: Icon, Peer: .., Anything: .}, children: [{name: Icon}]}
)");
    const Handle<Probe> probe = shop->GetComponent<Probe>();
    const Handle<Probe> second = shop->Find("Row2")->GetComponent<Probe>();
    EXPECT_EQ(probe->Target, shop->Find("Row2/Icon"));
    // A name is looked for near the object that uses it: each row's Icon is its own, although two
    // objects bear that name.
    EXPECT_EQ(probe->Peer->Target, shop->Find("Row1/Icon"));
    EXPECT_EQ(probe->Anything.Get(), second.Get());
    EXPECT_EQ(second->Target, shop->Find("Row2/Icon"));
    // Two dots lead to the parent, here the root, whose Probe is taken because the field asks for
    // one. A single dot is the object itself.
    EXPECT_EQ(second->Peer, probe);
    EXPECT_EQ(second->Anything.Get(), shop->Find("Row2").Get());
    EXPECT_EQ(probe->Prefab->Root()->Name(), "Zebra");
    // Only direct dependencies are listed. The box sprite is needed by Zebra alone, so its atlas
    // does not appear here.
    EXPECT_THAT(BundleFile(Paths::BundleFolder() / "game/ui/prefabs/shop.ab").Manifest().Dependencies,
                ElementsAre("game/ui/prefabs/zebra.ab"));
}

TEST_F(PackerTest, RectanglesLandWhereTheShortFormSays) {
    const Handle<SceneObject> shop = PackView(R"(
rect: {size: [400, 600]}
children:
  - name: Header
    rect: {anchor: top-edge, size: 80, inset: 10}
    Image: {Sprite: box, Type: Sliced}
    children:
      - {name: Fill}
      - {name: Close, rect: {anchor: right, at: [-5, 0], size: 60}}
)");
    const auto areaOf = [&shop](const char* rPath) {
        // Exactly one RectTransform is expected, even where both the short form and an Image ask
        // for one.
        const Handle<SceneObject> object = shop->Find(rPath);
        EXPECT_THAT(object->GetComponents<RectTransform>(), SizeIs(1));
        return object->GetComponent<RectTransform>()->LocalRect().Transformed(object->LocalToWorld());
    };
    // The root spans -200 to 200 and -300 to 300. An inset of 10 leaves a width of 400 - 20 = 380
    // and puts the top at 290, so the bottom is 290 - 80 = 210.
    EXPECT_EQ(areaOf("Header"), (Rect{{-190, 210}, {380, 80}}));
    // A child without a rect of its own fills its parent.
    EXPECT_EQ(areaOf("Header/Fill"), areaOf("Header"));
    // The header's right edge is at 190. Moved by -5 and 60 wide, the button starts at 185 - 60 =
    // 125; centred on y = 250, it starts at 220.
    EXPECT_EQ(areaOf("Header/Close"), (Rect{{125, 220}, {60, 60}}));
}

TEST_F(PackerTest, EveryMistakeIsReportedWithFileLineAndReason) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Spirit: {}", "unknown Component type 'Spirit'"},
        {"SpriteRenderer: {Spirit: box}", "SpriteRenderer has no property 'Spirit' (it has: Sprite, "},
        {"SpriteRenderer: {Sprite: bx}", "unknown Sprite 'bx'"},
        {"SpriteRenderer: {Color: mauve}", "'mauve' is neither"},
        {"SpriteRenderer: {Color: \"#12345g\"}", "'#12345g' is neither"},
        {"SpriteRenderer: {FlipX: maybe}", "expected true or false for 'FlipX', found 'maybe'"},
        {"AudioSource: {Clip: box}", "unknown AudioClip 'box'"},
        {"Probe: {Target: Nobody}", "there is no object 'Nobody'"},
        {"Probe: {Target: Twin}", "'Twin' could be"},
        {"Probe: {Peer: Single}", "Shop/Single has no Probe"},
        {"Probe: {Prefab: Shop}", "unknown Template 'Shop'"},
        {"Probe: {Best: {Count: 256}}", "256 is out of range"},
        {"Animator: {States: [{Name: A, Tracks: [{Ease: Wobbly}]}]}", "'Wobbly' is no Ease (known: Linear, "},
        {"Animator: {DefaultState: Missing}", ""},
        {"position: [1]", "expected a list of 2 to 3 numbers"},
        {"layer: Attic", "unknown layer 'Attic'"},
        {"rect: {anchor: middle}", "unknown anchor 'middle'"},
        {"use: Nothing", "unknown piece 'Nothing'"},
        {"tag: $what", "unknown parameter '$what'"},
        {"children: []", "the key 'children' appears twice"},
        {"tag: a: b", "illegal map value"},
    };
    for (const auto& [line, reason] : mistakes) {
        Write("views/Shop.yaml",
              fmt::format("children: [{{name: Twin}}, {{name: Twin}}, {{name: Single}}]\n\n{0}\n", line));
        // Only the beginning is compared, so an empty reason checks just the file and line.
        EXPECT_THAT(FailureOf([this] { Pack(); }), StartsWith(fmt::format("content/views/Shop.yaml:3: {0}", reason)));
    }
}

TEST_F(PackerTest, AMistakeInsideAPieceAlsoNamesItsUser) {
    Write("pieces/kit.yaml", "Icon:\n  params: {kind: box}\n  Image: {Sprite: icon_$kind}");
    // The parameter given by the user wins over the default, so the name becomes icon_cat. The
    // line is that of the piece, and the view is added because the cause may lie there.
    EXPECT_EQ(FailureOf([this] { PackView("{use: Icon, with: {kind: cat}}"); }),
              "content/pieces/kit.yaml:3: unknown Sprite 'icon_cat' (used by content/views/Shop.yaml)");
}

TEST_F(PackerTest, BadPicturesAreNamed) {
    // In order: no SVG at all, an element left open, sides beyond the limit, and two opposite
    // borders of 5 that need 10 on a side of 8.
    const std::pair<std::string, const char*> pictures[] = {
        {"a cat", "no <svg> element"},
        {Square(8, "<g>"), "XML"},
        {Square(9000), "each side"},
        {Square(8, "", R"(data-border="5 0 5 0")"), "the border does not fit"},
    };
    for (const auto& [document, reason] : pictures) {
        Write("art/ui/bad.svg", document);
        EXPECT_THAT(FailureOf([this] { Pack(); }), AllOf(StartsWith("content/art/ui/bad.svg:"), HasSubstr(reason)));
    }
    // The bad picture is mended first, so that the name clash is the only fault left. Sprite names
    // must be unique across all art folders, since views name a sprite without its folder.
    Write("art/ui/bad.svg", Square(8));
    Write("art/zoo/box.svg", Square(8));
    EXPECT_EQ(FailureOf([this] { Pack(); }),
              "content/art/zoo/box.svg:1: the sprite name 'box' is taken by content/art/ui/box.svg");
}

TEST_F(PackerTest, PacksAgainOnlyWhatChangedOrWasDamaged) {
    Write("art/zoo/lion.svg", Square(8));
    Write("views/Shop.yaml", "SpriteRenderer: {Sprite: lion}");
    const PackResult first = Pack();
    EXPECT_EQ(first.Rewritten, first.Bundles);
    EXPECT_EQ(Pack().Rewritten, 0);

    Write("art/zoo/lion.svg", Square(16));
    // Only the atlas bundle changes. The view refers to the sprite by name and not by size, so its
    // bundle stays as it is.
    EXPECT_EQ(Pack().Rewritten, 1);
    EXPECT_EQ(LoadAsset<Sprite>("game/ui/atlas/zoo.ab", "lion")->NativeSize(), Vec2(16));

    Files::WriteText(Paths::BundleFolder() / "game/ui/atlas/ui.ab", "rubbish");
    // The sources are unchanged, so this shows that the packed files themselves are checked too.
    EXPECT_EQ(Pack().Rewritten, 1);

    std::filesystem::rename(Folder / "content/art/zoo/lion.svg", Folder / "content/art/ui/lion.svg");
    Pack();
    // The folder has no picture left, so its old bundle must be removed instead of lingering
    // beside the new one.
    EXPECT_FALSE(std::filesystem::exists(Paths::BundleFolder() / "game/ui/atlas/zoo.ab"));
    EXPECT_TRUE(LoadAsset<Template>("game/ui/prefabs/shop.ab", "Shop")) << "the view follows its sprite";
}

TEST_F(PackerTest, ASpriteKnowsWhereItsPictureIsSolid) {
    // A disc in the middle of a square, and a nine-slice, which is stretched and so has no silhouette.
    Write("art/zoo/ball.svg", Square(64, R"(<circle cx="32" cy="32" r="16" fill="red"/>)"));
    Write("art/zoo/frame.svg", Square(64, R"(<rect width="64" height="64" fill="red"/>)", R"(data-border="8 8 8 8")"));
    Pack();
    const Silhouette& ball = LoadAsset<Sprite>("game/ui/atlas/zoo.ab", "ball")->Shape();
    EXPECT_TRUE(ball.IsKnown());
    EXPECT_TRUE(ball.IsSolidAt({0.5f, 0.5f}));
    // The radius of 16 on a side of 64 is a quarter, so the disc reaches from 0.25 to 0.75: 0.3 is
    // inside and 0.2 outside.
    EXPECT_TRUE(ball.IsSolidAt({0.5f, 0.3f}));
    EXPECT_FALSE(ball.IsSolidAt({0.5f, 0.2f}));
    EXPECT_FALSE(ball.IsSolidAt({0.1f, 0.1f}));
    EXPECT_FALSE(LoadAsset<Sprite>("game/ui/atlas/zoo.ab", "frame")->Shape().IsKnown());
}

TEST_F(PackerTest, APictureThatGoesWithTheCatsIsCopiedOntoTheirPages) {
    Write("art/cats_01/tom.svg", Square(64));
    Write("art/cats_02/tib.svg", Square(64));
    Write("art/zoo/badge.svg", Square(16, "", R"(data-with-cats="true")"));
    Pack();
    for (const auto& [atlas, cat] : {std::pair("cats_01", "tom"), {"cats_02", "tib"}}) {
        const std::string bundle = fmt::format("game/ui/atlas/{0}.ab", atlas);
        // Each copy is named after its atlas, such as cats_01_badge, which keeps sprite names
        // unique. Sharing the cat's texture is the point of the copy.
        const Ptr<Sprite> badge = LoadAsset<Sprite>(bundle, fmt::format("{0}_badge", atlas));
        EXPECT_EQ(badge->GetTexture(), LoadAsset<Sprite>(bundle, cat)->GetTexture());
    }
    EXPECT_TRUE(LoadAsset<Sprite>("game/ui/atlas/zoo.ab", "badge"));
}

TEST(Page, PicturesNeverOverlapLeaveTheirPageOrMixDensities) {
    std::vector<SvgPicture> pictures;
    // The remainders spread the sizes without randomness, so a failure can be repeated. Index 10
    // gives 400 x 930 pixels at density 1.5; every seventh picture has density 1.
    for (int index = 0; index < 120; ++index)
        pictures.push_back(
            {.Density = index % 7 ? 1.5f : 1, .Pixels = {30 + index * 37 % 600, 20 + index * 91 % 1100}});
    std::size_t placed = 0;
    for (const Page& page : Page::Arrange(pictures)) {
        EXPECT_LE(std::max(page.Size.x, page.Size.y), Page::SharedSide);
        for (const Page::Place& place : page.Places) {
            ++placed;
            const Rect area = page.AreaOf(place);
            // Grown by two margins on each side, one for either neighbour, so the margins of two
            // pictures cannot overlap either.
            const Rect padded{area.Min - Vec2(2 * Page::Margin), area.Size + Vec2(4 * Page::Margin)};
            // Cutting the area to the page leaves it unchanged only if it lies wholly inside.
            EXPECT_EQ(area.Intersection({Vec2(0), page.Size}), area);
            EXPECT_EQ(place.Picture->Density, page.Density());
            // The intersection must be empty for each other place and not empty for the place
            // itself.
            for (const Page::Place& other : page.Places)
                EXPECT_EQ(padded.Intersection(page.AreaOf(other)).IsEmpty(), &other != &place);
        }
    }
    // Without this count, an arrangement that dropped pictures would pass.
    EXPECT_EQ(placed, pictures.size());
}

} // namespace
} // namespace Orvane::Pack
