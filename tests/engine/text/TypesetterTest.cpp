#include "engine/text/Typesetter.h"
#include "engine/base/Utf8.h"
#include "engine/platform/Paths.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Font.h"
#include "engine/text/FontFiles.h"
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

/// The characters of each cluster of a shaped text.
std::vector<std::u32string> ClustersOf(const ShapedText& rText) {
    std::vector<std::u32string> clusters;
    for (size_t index = 0; index < rText.Clusters.size(); ++index) {
        const size_t end = index + 1 < rText.Clusters.size() ? rText.Clusters[index + 1].FirstCode : rText.Codes.size();
        clusters.push_back(rText.Codes.substr(rText.Clusters[index].FirstCode, end - rText.Clusters[index].FirstCode));
    }
    return clusters;
}

/// Breaks a text as though each of its clusters were one em wide, and joins the lines with "|".
std::u32string Broken(std::string_view rText, float fWidth) {
    const ShapedText shaped(rText, *Font::Default(), false);
    std::vector<TextCluster> clusters = shaped.Clusters;
    for (TextCluster& cluster : clusters)
        cluster.Advance = 1;
    const std::vector<std::u32string> codes = ClustersOf(shaped);
    std::u32string joined;
    for (const TextLine& line : BreakLines(clusters, fWidth)) {
        for (size_t index = line.First; index < line.End; ++index)
            joined += codes[index];
        joined += U'|';
    }
    return joined.substr(0, joined.size() - 1);
}

/// The first character of each cluster in the order in which it is drawn, left to right, each cluster once.
std::u32string DrawnOrder(std::string_view rText, const TextSettings& rSettings = {}, Vec2 rBoxSize = {2000, 100}) {
    const Typesetter text(rText, rSettings);
    TextMesh mesh;
    std::u32string order;
    const TextCluster* last = nullptr;
    for (const PlacedGlyph& glyph : text.Place({{0, 0}, rBoxSize}, mesh)) {
        const bool isOwn = glyph.Cluster >= text.Shaped().Clusters.data() &&
                           glyph.Cluster < text.Shaped().Clusters.data() + text.Shaped().Clusters.size();
        if (glyph.Cluster != std::exchange(last, glyph.Cluster))
            order += isOwn ? text.Shaped().Codes[glyph.Cluster->FirstCode] : U'…';
    }
    return order;
}

TEST(LineBreakingTest, BreaksWhereAReaderMayAndNeverInsideACluster) {
    const std::tuple<std::string, float, std::u32string> cases[] = {
        {"", 5, U""},
        {"one two three", 7, U"one two|three"},
        {"one   two", 4, U"one|two"},
        {"a\n\nb\n", 5, U"a||b|"},
        {"marmalade", 4, U"marm|alad|e"},
        {"ab", 0, U"a|b"},
        {"speed-up", 7, U"speed-|up"},
        {"at -12", 5, U"at|-12"},
        {"小猫咪，你好", 3, U"小猫|咪，你|好"},
        // A conjunct and its vowel sign stay whole, and no line ends on a virama.
        {"बिल्ली", 1, U"बि|ल्ली"},
        {"बिल्ली बिल्ली", 3, U"बिल्ली|बिल्ली"},
        // Thai has no spaces between its words: "little cat, cute".
        {"แมวน้อยน่ารัก", 5, U"แมว|น้อยน่า|รัก"},
        {"แมวน้อยน่ารัก", 3, U"แมว|น้อย|น่า|รัก"},
        // An emoji with its tone, a family held by joiners and a flag are one cluster each.
        {"👋🏽👨‍👩‍👧‍👦🇯🇵", 1, U"👋🏽|👨‍👩‍👧‍👦|🇯🇵"},
        {"e\u0301e\u0301", 1, U"e\u0301|e\u0301"},
    };
    for (const auto& [text, width, expected] : cases)
        EXPECT_EQ(Utf8::Encode(Broken(text, width)), Utf8::Encode(expected)) << text << " in " << width;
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

TEST(TypesetterTest, NamesInOtherScriptsAndWithEmojiDrawEveryGlyphAndNoPlaceholder) {
    // Arabic, Devanagari with its vowel signs, emoji with a selector, a sequence held by a joiner, and the other
    // scripts that players write their names in.
    constexpr std::string_view Names[] = {
        "قطة سعيدة",   "बिल्ली",  "Mochi 😺❤️",
        "👩‍🚀", "猫 ★",   "שלום חתול",
        "แมวน้อย",      "고양이", "ねこネコ",
        "বিড়াল",       "பூனை",   "კატა",
        "Կատու",       "ድመት",    "ឆ្មា",
        "ကြောင်",       "පූසා",    "Котик",
        "Γάτα",        "ދިވެހި",    "ગુજરાતી",
        "ਪੰਜਾਬੀ",       "తెలుగు",  "ಕನ್ನಡ",
        "മലയാളം",      "ଓଡ଼ିଆ",    "Tiếng Việt",
    };
    Font& font = *Font::Default();
    for (const std::string_view name : Names) {
        SCOPED_TRACE(name);
        const Typesetter text(name, {});
        size_t inked = 0;
        for (const ShapedGlyph& glyph : text.Shaped().Glyphs) {
            EXPECT_NE(glyph.Index, 0u) << "the placeholder, in file " << glyph.Face;
            const Glyph* drawn = font.GlyphFor({.Face = glyph.Face, .Index = glyph.Index, .Size = 40 * 4});
            ASSERT_NE(drawn, nullptr);
            // Joiners and selectors take no room and draw nothing; every other glyph draws.
            const bool drawsItself = !text.Shaped().Clusters[glyph.Cluster].IsSpace && glyph.Advance > 0;
            EXPECT_TRUE(!drawsItself || !drawn->Area.IsEmpty());
            inked += !drawn->Area.IsEmpty();
        }
        EXPECT_EQ(Set(name, {}).Quads.Vertices.size(), inked * 4);
    }
}

/// How many glyphs the shaping gives, and whether any of them is the glyph that a character has on its own.
struct Shaping {
    std::string_view Text;
    size_t Glyphs;
    char32_t Hidden = 0; ///< whose glyph of its own must not show, as a virama inside a conjunct
};

TEST(TypesetterTest, ShapesConjunctsEmojiSequencesAndFlagsAsTheirWritersWould) {
    const Shaping cases[] = {
        {"स्थिर", 3, U'\u094D'},
        {"प्रियंका शर्मा", 0, U'\u094D'},
        {"क्षत्रिय", 0, U'\u094D'},
        {"সুব্রত বিশ্বাস", 0, U'\u09CD'},
        {"ឆ្មា", 0, U'\u17D2'},
        {"👋🏽", 1},
        {"👩🏿‍🚀", 1},
        {"👨‍👩‍👧‍👦", 1},
        {"🏳️‍🌈", 1},
        {"🇯🇵", 1},
        {"🇧🇷", 1},
        {"🇺🇦", 1},
        {"🇯🇵 🇧🇷 🇺🇦", 5},
        {"سلام", 3}, // lam and alef as one sign
    };
    Font& font = *Font::Default();
    for (const auto& [text, count, hidden] : cases) {
        SCOPED_TRACE(text);
        const Typesetter shaped(text, {});
        const std::vector<ShapedGlyph>& glyphs = shaped.Shaped().Glyphs;
        if (count > 0) {
            EXPECT_EQ(glyphs.size(), count);
        }
        for (const ShapedGlyph& glyph : glyphs)
            EXPECT_TRUE(hidden == 0 || glyph.Index != font.Face(glyph.Face).GlyphIndex(hidden));
    }
    EXPECT_EQ(Set("🇯🇵 🇧🇷 🇺🇦", {}).Quads.Vertices.size(), 3u * 4) << "three pictures of flags";
    EXPECT_EQ(Set("👨‍👩‍👧‍👦", {}).Quads.Vertices.size(), 4u);
    // A heart with the selector that asks for a picture comes in colour, and with the one that asks for a sign, not.
    for (const auto& [heart, isColored] : {std::pair("❤\uFE0F", true), {"❤\uFE0E", false}, {"A\uFE0F", false}}) {
        const ShapedGlyph& glyph = Typesetter(heart, {}).Shaped().Glyphs.at(0);
        EXPECT_EQ(font.Face(glyph.Face).IsColored(), isColored) << heart;
        EXPECT_NE(glyph.Index, 0u) << heart;
    }
}

TEST(TypesetterTest, ArabicJoinsAndReadsFromTheRightAndVowelSignsStandWhereTheyAreWritten) {
    Font& font = *Font::Default();
    const auto nominal = [&](const ShapedGlyph& rGlyph, char32_t nCode) {
        return rGlyph.Index == font.Face(rGlyph.Face).GlyphIndex(nCode);
    };
    // Each letter of "قطة" takes its joined form, and so does the beh before a mark.
    for (const std::string_view word : {"قطة", "بَب"}) {
        const Typesetter text(word, {});
        for (const ShapedGlyph& glyph : text.Shaped().Glyphs)
            EXPECT_FALSE(nominal(glyph, text.Shaped().Codes[text.Shaped().Clusters[glyph.Cluster].FirstCode])) << word;
    }
    const std::pair<std::string_view, std::u32string> orders[] = {
        // Digits after Arabic letters belong to them, and so does the space between.
        {"Ali علي 12", U"Ali 12 \u064A\u0644\u0639"},
        {"Ali علي, Bo", U"Ali \u064A\u0644\u0639, Bo"},
        {"علي 12", U"12 \u064A\u0644\u0639"},
        // Brackets turn round with the text, and are drawn mirrored.
        {"علي (12)", U")12( \u064A\u0644\u0639"},
        {"Mochi 😺", U"Mochi 😺"},
        {"שלום", U"\u05DD\u05D5\u05DC\u05E9"},
    };
    for (const auto& [text, drawn] : orders)
        EXPECT_EQ(Utf8::Encode(DrawnOrder(text)), Utf8::Encode(drawn)) << text;

    // In Tamil the sign e, written after its consonant, is drawn before it: before ச, not before ழ.
    const Typesetter tamil("தமிழ்செல்வன்", {});
    const std::vector<ShapedGlyph>& glyphs = tamil.Shaped().Glyphs;
    const auto sign =
        std::ranges::find_if(glyphs, [&](const ShapedGlyph& rGlyph) { return nominal(rGlyph, U'\u0BC6'); });
    ASSERT_NE(sign, glyphs.end());
    ASSERT_NE(sign + 1, glyphs.end());
    EXPECT_TRUE(nominal(sign[1], U'\u0B9A'));
}

TEST(TypesetterTest, ACutTextEndsInAnEllipsisOnTheSideWhereItIsRead) {
    const TextSettings oneLine{.Size = 20, .Vertical = VerticalOverflow::Truncate};
    const std::u32string arabic = DrawnOrder("محمد عبد الرحمن الهاشمي", oneLine, {120, 25});
    EXPECT_EQ(arabic.front(), U'…') << Utf8::Encode(arabic);
    EXPECT_EQ(arabic.find(U'…', 1), std::u32string::npos);
    const std::u32string latin = DrawnOrder("Sir Pounce-a-lot the Third", oneLine, {120, 25});
    EXPECT_EQ(latin.back(), U'…') << Utf8::Encode(latin);
}

TEST(TypesetterTest, KernsAsTheFontSays) {
    // The game's own face brings A and V closer, and V and A, and T and A.
    float letters = 0;
    for (const std::string_view letter : {"A", "V", "A", "T", "A", "R"})
        letters += Typesetter(letter, {}).PreferredWidth();
    const float word = Typesetter("AVATAR", {}).PreferredWidth();
    EXPECT_NEAR(1 - word / letters, 0.058f, 0.003f) << "narrower than its letters' advances";
}

TEST(TypesetterTest, StrayMarksTonesHalvesOfFlagsAndBadBytesDrawOneSignEach) {
    constexpr std::uint16_t FirstFile = 0;
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"\u0301", U"\u0301"},             // a combining mark with nothing to sit on
        {"🏽", U"🏽"},                 // a skin tone without its hand
        {"🇯", U"🇯"},                       // half a flag
        {"🇯🇵🇧", U"🇯🇵|🇧"},                  // a flag and half of one
        {"\xC0\xAF", U"\uFFFD"},           // a slash written too long
        {"\xED\xA0\x80", U"\uFFFD"},       // half of a UTF-16 pair
        {"ok\xF0\x9F", U"o|k|\uFFFD"},     // a character cut short
        {"\u200D\uFE0F", U"\u200D\uFE0F"}, // a joiner and a selector with nothing to join
    };
    for (const auto& [text, clusters] : cases) {
        SCOPED_TRACE(text);
        const Typesetter shaped(text, {});
        std::u32string joined;
        for (const std::u32string& cluster : ClustersOf(shaped.Shaped()))
            joined += (joined.empty() ? U"" : U"|") + cluster;
        EXPECT_EQ(Utf8::Encode(joined), Utf8::Encode(clusters));
        for (const ShapedGlyph& glyph : shaped.Shaped().Glyphs)
            EXPECT_NE(glyph.Index, 0u) << "the placeholder, in file " << glyph.Face;
    }
    EXPECT_EQ(Set("🇯", {}).Quads.Vertices.size(), 4u);
    EXPECT_TRUE(Set("\u200D\uFE0F", {}).Quads.Vertices.empty());

    // A character that no file has, from a plane that Unicode has left empty, shows as one placeholder.
    const Typesetter unknown("a\U00050000b", {});
    ASSERT_EQ(unknown.Shaped().Glyphs.size(), 3u);
    EXPECT_EQ(unknown.Shaped().Glyphs[1].Face, FirstFile);
    EXPECT_EQ(unknown.Shaped().Glyphs[1].Index, 0u);
    EXPECT_EQ(Set("a\U00050000b", {}).Quads.Vertices.size(), 3u * 4);
}

TEST(TypesetterTest, AVeryLongNameOfMixedDirectionsStaysInItsBox) {
    std::string name;
    for (int part = 0; part < 1000; ++part)
        name += part % 2 ? "Mochi 12 " : "علي ١٢ ";
    ASSERT_GT(Utf8::Decode(name).size(), 7000u);
    const Rect box{{0, 0}, {300, 100000}};
    TextMesh mesh;
    const Typesetter text(name, {.Size = 20});
    const std::vector<PlacedGlyph> glyphs = text.Place(box, mesh);
    const auto letters = [&](auto&& rGlyphs, auto rClusterOf) {
        return std::ranges::count_if(rGlyphs, [&](const auto& rGlyph) { return !rClusterOf(rGlyph).IsSpace; });
    };
    EXPECT_EQ(letters(glyphs, [](const PlacedGlyph& rGlyph) { return *rGlyph.Cluster; }),
              letters(text.Shaped().Glyphs,
                      [&](const ShapedGlyph& rGlyph) { return text.Shaped().Clusters[rGlyph.Cluster]; }))
        << "all but the spaces at the ends of lines";
    EXPECT_GT(mesh.LineCount, 100);
    for (const PlacedGlyph& glyph : glyphs)
        EXPECT_TRUE(glyph.Pen.x >= -1e-3f && glyph.Pen.x + glyph.Source->Advance * 20 <= 300.01f) << glyph.Pen.x;

    const TextMesh cut = Set(name, {.Size = 20, .Vertical = VerticalOverflow::Truncate}, {300, 25});
    EXPECT_EQ(cut.LineCount, 1);
    EXPECT_LE(InkOf(cut).Size.x, 302);
}

TEST(TypesetterTest, ATextIsShapedOnceForEachFontAndReadingOfMarkUp) {
    const Ptr<const ShapedText> first = ShapedText::Of("Two cats", Font::Default(), false);
    EXPECT_EQ(ShapedText::Of("Two cats", Font::Default(), false), first);
    EXPECT_NE(ShapedText::Of("Two cats", Font::Default(), true), first);
    const auto other = std::make_shared<Font>(std::vector<std::filesystem::path>{Paths::FontFolder() / FontFiles[0]});
    EXPECT_NE(ShapedText::Of("Two cats", other, false), first);
    EXPECT_EQ(&Typesetter("Two cats", {}).Shaped(), first.get());
}

TEST(TypesetterTest, ColourTagsCountOnlyInRichText) {
    // The font joins "ff" into one glyph, so the colour avoids it.
    constexpr std::string_view Tagged = "a<color=#ee8000>b</color>c";
    const std::vector<Vertex> rich = Set(Tagged, {.RichText = true}).Quads.Vertices;
    ASSERT_EQ(rich.size(), 3u * 4);
    EXPECT_EQ(rich[4].Tint, (Color32{238, 128, 0, 255}));
    EXPECT_EQ(rich[8].Tint, Color32::White);
    EXPECT_EQ(Set(Tagged, {}).Quads.Vertices.size(), Tagged.size() * 4);
    EXPECT_EQ(Set("<color=#ee", {.RichText = true}).Quads.Vertices.size(), 10u * 4);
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
