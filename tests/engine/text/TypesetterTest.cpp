#include "engine/text/Typesetter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/DrawingOrder.h"
#include "engine/text/Font.h"
#include "engine/text/Letters.h"
#include "tests/support/Pixels.h"

#include <tuple>

namespace Orvane {
namespace {

TextMesh Set(std::string_view rText, const TextSettings& rSettings, Vec2 rBoxSize = {1000, 1000}, float fScale = 1) {
    TextMesh mesh;
    Typesetter(rText, rSettings).Build({{0, 0}, rBoxSize}, fScale, mesh);
    return mesh;
}

Rect InkOf(const TextMesh& rMesh) {
    Vec2 low = rMesh.Quads.Vertices.at(0).Position;
    Vec2 high = low;
    for (const Vertex& vertex : rMesh.Quads.Vertices) {
        low = glm::min(low, Vec2(vertex.Position));
        high = glm::max(high, Vec2(vertex.Position));
    }
    return Rect::FromCorners(low, high);
}

/// Breaks a text whose letters are all one em wide, and joins the lines with "|".
std::u32string Broken(std::u32string_view rText, float fWidth) {
    std::vector<Letter> letters;
    for (const char32_t code : rText)
        letters.push_back({code, {}, 1});
    std::u32string joined;
    for (const TextLine& line : BreakLines(letters, fWidth)) {
        for (const Letter& letter : line.Letters)
            joined += letter.Code;
        joined += U'|';
    }
    return joined.substr(0, joined.size() - 1);
}

TEST(LineBreakingTest, BreaksWhereAReaderExpects) {
    const std::tuple<std::u32string, float, std::u32string> cases[] = {
        {U"", 5, U""},
        {U"one two three", 7, U"one two|three"},
        {U"one   two", 4, U"one|two"},
        {U"a\n\nb\n", 5, U"a||b|"},
        {U"marmalade", 4, U"marm|alad|e"},
        {U"ab", 0, U"a|b"},
        {U"speed-up", 7, U"speed-|up"},
        {U"at -12", 5, U"at|-12"},
        {U"小猫咪，你好", 3, U"小猫|咪，你|好"},
    };
    for (const auto& [text, width, expected] : cases)
        EXPECT_EQ(Broken(text, width), expected);
}

TEST(TypesetterTest, ATextFitsABoxOfItsPreferredSizeAndNoNarrower) {
    const Typesetter text("Two cats of a kind", {});
    const float width = text.PreferredWidth();
    EXPECT_NEAR(InkOf(Set("Two cats of a kind", {})).Size.x, width, 4);
    EXPECT_FLOAT_EQ(text.PreferredHeight(width - 1), 2 * text.PreferredHeight(width));
    EXPECT_FLOAT_EQ(Typesetter("a\nb\nc", {.LineSpacing = 1.5f}).PreferredHeight(100), 4 * text.PreferredHeight(width));
}

TEST(TypesetterTest, EachAnchorPutsTheTextInItsNinthOfTheBox) {
    for (int anchor = 0; anchor < 9; ++anchor) {
        const Rect ink = InkOf(Set("Hi", {.Size = 20, .Alignment = static_cast<TextAnchor>(anchor)}, {300, 300}));
        const Vec2 expected(10 + 140 * (anchor % 3), 288 - 138 * (anchor / 3));
        EXPECT_LT(glm::distance(ink.Center(), expected), 2) << anchor;
    }
}

TEST(TypesetterTest, OverflowModesDecideWhatIsKept) {
    constexpr std::string_view Words = "one two three four";
    EXPECT_EQ(Set(Words, {}, {80, 75}).LineCount, 4);
    EXPECT_EQ(Set(Words, {.Horizontal = HorizontalOverflow::Overflow}, {80, 75}).LineCount, 1);
    // "one", "two" and an ellipsis.
    EXPECT_EQ(Set(Words, {.Vertical = VerticalOverflow::Truncate}, {80, 75}).Quads.Vertices.size(), 7u * 4);
    EXPECT_EQ(Set(Words, {.Vertical = VerticalOverflow::Truncate}, {80, 1}).LineCount, 1);
}

TEST(TypesetterTest, ATruncatedTextShowsAsMuchAsFitsBeforeAnEllipsis) {
    const TextSettings oneLine{.Size = 20, .Vertical = VerticalOverflow::Truncate};
    const auto positions = [](const TextMesh& rMesh) {
        std::vector<Vec3> corners;
        for (const Vertex& vertex : rMesh.Quads.Vertices)
            corners.push_back(vertex.Position);
        return corners;
    };
    const std::string name = "Sir Pounce-a-lot the Third";
    const float width = Typesetter("Sir Pounc", oneLine).PreferredWidth();
    std::string kept = name;
    while (Typesetter(kept + "…", oneLine).PreferredWidth() > width || kept.back() == ' ')
        kept.pop_back();
    ASSERT_GT(kept.size(), std::string("Sir ").size()) << "more than the words that fit whole";
    EXPECT_EQ(positions(Set(name, oneLine, {width, 25})), positions(Set(kept + "…", oneLine, {width, 25})));
    EXPECT_EQ(positions(Set("Ann\nBo", oneLine, {200, 25})), positions(Set("Ann…", oneLine, {200, 25})));
    EXPECT_EQ(positions(Set("Ann Bo", oneLine, {200, 25})), positions(Set("Ann Bo", {.Size = 20}, {200, 25})))
        << "a text that fits is left alone";
}

TEST(TypesetterTest, BestFitShrinksAWordRatherThanSplitIt) {
    const TextSettings fit{.BestFit = true, .MinSize = 10, .MaxSize = 40};
    EXPECT_EQ(Set("Marmalade", fit).Size, 40);
    EXPECT_EQ(Set("Marmalade", fit, {5, 5}).Size, 10);
    const TextMesh fitted = Set("Marmalade", fit, {120, 1000});
    EXPECT_EQ(fitted.LineCount, 1);
    EXPECT_GT(Typesetter("Marmalade", {.Size = fitted.Size + 1}).PreferredWidth(), 120);
}

TEST(TypesetterTest, OtherScriptsComeFromTheFallbackAndBadBytesDoNoHarm) {
    EXPECT_FLOAT_EQ(Typesetter("猫咪", {.Size = 30}).PreferredWidth(), 60);
    EXPECT_EQ(Set("a\xFF\r\x01z", {}).Quads.Vertices.size(), 3u * 4);
    EXPECT_TRUE(Set("", {}).Quads.Vertices.empty());
    EXPECT_THROW(Typesetter("a", {.Typeface = std::make_shared<Font>(std::vector<std::filesystem::path>{"none.ttf"})}),
                 IoError);
}

TEST(TypesetterTest, NamesInOtherScriptsAndWithEmojiDrawEveryLetterAndNoPlaceholder) {
    // Arabic, Devanagari with its vowel signs, emoji with a selector, a sequence held by a joiner, and the other
    // scripts that players write their names in.
    const std::pair<std::string_view, size_t> names[] = {{"قطة سعيدة", 8},   {"बिल्ली", 6},  {"Mochi 😺❤️", 7},
                                                         {"👩‍🚀", 2}, {"猫 ★", 2},   {"שלום חתול", 8},
                                                         {"แมวน้อย", 7},      {"고양이", 3}, {"ねこネコ", 4},
                                                         {"বিড়াল", 6},       {"பூனை", 4},   {"კატა", 4},
                                                         {"Կատու", 5},       {"ድመት", 3},    {"ឆ្មា", 4},
                                                         {"ကြောင်", 6},       {"පූසා", 4},    {"Котик", 5},
                                                         {"Γάτα", 4},        {"ދިވެހި", 6},    {"ગુજરાતી", 7},
                                                         {"ਪੰਜਾਬੀ", 6},       {"తెలుగు", 6},  {"ಕನ್ನಡ", 5},
                                                         {"മലയാളം", 6},      {"ଓଡ଼ିଆ", 5}};
    Font& font = *Font::Default();
    for (const auto& [name, inkedCount] : names) {
        SCOPED_TRACE(name);
        const std::vector<Letter> letters = ReadLetters(name, {}, font);
        EXPECT_EQ(std::ranges::count_if(letters, [](const Letter& rLetter) { return rLetter.Code != U' '; }),
                  inkedCount)
            << "joiners and selectors draw nothing";
        for (const Letter& letter : letters) {
            if (letter.Code == U' ')
                continue;
            EXPECT_TRUE(font.Has(letter.Code)) << std::hex << static_cast<std::uint32_t>(letter.Code);
            const Glyph* glyph = font.GlyphFor({.Code = letter.Code, .Size = 40 * GlyphKey::StepsPerPixel});
            ASSERT_NE(glyph, nullptr);
            EXPECT_FALSE(glyph->Area.IsEmpty());
        }
        EXPECT_EQ(Set(name, {}).Quads.Vertices.size(), inkedCount * 4);
    }
}

TEST(TypesetterTest, ArabicJoinsAndReadsFromTheRightAndDevanagariPutsItsSignIFirst) {
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"قطة", U"\uFE94\uFEC4\uFED7"},
        {"سلام", U"\uFEE1\uFEFC\uFEB3"}, // lam and alef as one sign, after which meem stands alone
        {"بَب", U"\uFE90\uFE91\u064E"},   // the mark stays on its letter and does not break the joining
        {"ء ا", U"\uFE8D \uFE80"},
        {"Ali علي 12", U"Ali \uFEF2\uFEE0\uFECB 12"},
        {"علي 12", U"12 \uFEF2\uFEE0\uFECB"},
        {"Mochi 😺", U"Mochi 😺"},
        {"बिल्ली", U"\u093F\u092C\u0932\u094D\u0932\u0940"},
        {"स्थिर", U"\u093F\u0938\u094D\u0925\u0930"}, // before the whole cluster
        {"क़ि", U"\u093F\u0915\u093C"},               // and before the dot that its consonant carries
        {"שלום", U"\u05DD\u05D5\u05DC\u05E9"},
        {"কি কো", U"\u09BF\u0995 \u09C7\u0995\u09BE"}, // a sign drawn on both sides comes in two parts
        {"கை கொ", U"\u0BC8\u0B95 \u0BC6\u0B95\u0BBE"},
        {"കെ", U"\u0D46\u0D15"},
        {"කේ", U"\u0DD9\u0D9A\u0DCA"},
        {"ကျေ", U"\u1031\u1000\u103B"}, // before the consonant and its medial
        {"កេ", U"\u17C1\u1780"},
    };
    for (const auto& [text, drawn] : cases) {
        const std::vector<Letter> letters = ReadLetters(text, {}, *Font::Default());
        std::u32string codes;
        for (const Letter* letter : InDrawingOrder(letters))
            codes += letter->Code;
        EXPECT_EQ(codes, drawn) << text;
    }
}

TEST(TypesetterTest, ColourTagsCountOnlyInRichText) {
    constexpr std::string_view Tagged = "a<color=#ff8000>b</color>c";
    const std::vector<Vertex> rich = Set(Tagged, {.RichText = true}).Quads.Vertices;
    ASSERT_EQ(rich.size(), 3u * 4);
    EXPECT_EQ(rich[4].Tint, (Color32{255, 128, 0, 255}));
    EXPECT_EQ(rich[8].Tint, Color32::White);
    EXPECT_EQ(Set(Tagged, {}).Quads.Vertices.size(), Tagged.size() * 4);
    EXPECT_EQ(Set("<color=#ff", {.RichText = true}).Quads.Vertices.size(), 10u * 4);
}

TEST(TypesetterTest, GlyphsAreDrawnPixelForPixelAtEveryScale) {
    for (const float scale : {0.5625f, 1.0f, 1.5f}) {
        const TextMesh mesh = Set("W", {.Size = 40}, {100, 100}, scale);
        const Vertex& low = mesh.Quads.Vertices[0];
        const Vertex& high = mesh.Quads.Vertices[2];
        EXPECT_NEAR((high.Uv.x - low.Uv.x) * mesh.Glyphs->Size().x, (high.Position.x - low.Position.x) * scale, 1e-3);
        EXPECT_NEAR(std::remainder(low.Position.y * scale, 1), 0, 1e-3);
        EXPECT_NEAR(InkOf(mesh).Size.x, Typesetter("W", {.Size = 40}).PreferredWidth(), 5);
    }
}

TEST(TypesetterTest, AFullGlyphTextureIsReplacedAndTheTextStaysWhole) {
    int rebuilds = 0;
    Font::TextureRebuilt().AddListener([&](const Font&) { ++rebuilds; });
    const TextMesh early = Set("a", {});
    TextMesh late;
    for (float size = 150; rebuilds == 0 && size < 250; ++size)
        late = Set("ABCDEFGH", {.Size = size});
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(late.Quads.Vertices.size(), 8u * 4);
    EXPECT_EQ(late.Glyphs, Font::Default()->GetTexture());
    EXPECT_NE(early.Glyphs, late.Glyphs);
}

TEST(TypesetterTest, AnOutlineSurroundsTheLetterWithoutCoveringIt) {
    constexpr Color Red{1, 0, 0};
    Testing::PixelStage stage;
    const TextMesh text =
        Set("I", {.Size = 48, .Alignment = TextAnchor::MiddleCenter, .OutlineWidth = 5, .OutlineTint = Red}, {64, 64});
    const auto renderer = SceneObject::Create("Text")->AddComponent<MeshRenderer>();
    renderer->Shape = std::make_shared<Mesh>(text.Quads);
    renderer->Look = std::make_shared<Material>();
    renderer->Look->SetMainTexture(text.Glyphs);

    EXPECT_THAT(stage.PixelAt(32, 32), Testing::LooksLike(Color::White));
    for (const glm::ivec2 beside : {glm::ivec2(26, 32), {37, 32}, {32, 50}, {32, 11}})
        EXPECT_THAT(stage.PixelAt(beside.x, beside.y), Testing::LooksLike(Red)) << beside.x << ", " << beside.y;
    EXPECT_THAT(stage.PixelAt(24, 51), Testing::LooksLike(Color::Black)) << "the corners are round";
}

TEST(TypesetterTest, AnEmojiKeepsItsOwnColoursWhateverTheTintAndTakesNoOutlineAtAnySize) {
    constexpr Color Blue{0, 0, 1};
    // A red apple, in a blue text outlined in blue: small on the right, and larger than the font's own picture of it
    // on the left.
    Testing::PixelStage stage({320, 256});
    for (const auto& [size, box, left] : {std::tuple(48.0f, 64.0f, 256.0f), {200.0f, 256.0f, 0.0f}}) {
        const TextMesh text = Set(
            "🍎",
            {.Size = size, .Tint = Blue, .Alignment = TextAnchor::MiddleCenter, .OutlineWidth = 3, .OutlineTint = Blue},
            {box, box});
        ASSERT_EQ(text.Quads.Vertices.size(), 4u) << "the picture alone, no outline";
        const auto renderer = SceneObject::Create("Text")->AddComponent<MeshRenderer>();
        renderer->Shape = std::make_shared<Mesh>(text.Quads);
        renderer->Look = std::make_shared<Material>();
        renderer->Look->SetMainTexture(text.Glyphs);
        renderer->Owner()->SetPosition({left, 0, 0});
    }

    stage.PixelAt(0, 0); // draws the scene
    const Bitmap drawn = stage.Screenshot();
    int redLarge = 0;
    int redSmall = 0;
    int blue = 0;
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            const Color32 pixel = drawn.At(x, y);
            const bool isRed = pixel.R > 150 && pixel.G < 100 && pixel.B < 100;
            (x < 256 ? redLarge : redSmall) += isRed;
            blue += pixel.B > 150 && pixel.R < 100;
        }
    }
    EXPECT_GT(redSmall, 200);
    EXPECT_GT(redLarge, 0.8f * redSmall * (200.0f / 48) * (200.0f / 48)) << "no gaps where the picture is stretched";
    EXPECT_EQ(blue, 0);
}

} // namespace
} // namespace Orvane
