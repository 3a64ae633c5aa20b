/*
 * Composes cat pictures from a small content folder of frames, colour tables, part drawings and
 * rows, and checks the resulting SVG texts. The fixture writes the shared files, each test adds
 * its own rows, and Compose reads the whole folder afresh. A fault in a row must be reported with
 * the file and line where it stands.
 */
#include "tools/pack/cats/CatComposer.h"

#include "engine/platform/Files.h"
#include "tests/support/Failure.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace Orvane::Pack {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;

class CatComposerTest : public testing::Test {
protected:
    CatComposerTest() {
        Write("cat.svg", R"(<svg width="200"><use href="#body"/></svg>)");
        Write("avatar.svg", R"(<svg width="128"><use href="#body"/></svg>)");
        Write("coats.csv", "Name,Fur,Mark,Belly,Eye\nginger,#f00,#0f0,#00f,#fff\nsmoke,#111,#222,#333,#444\n");
        Write("colours.csv", "Name,Colour\nred,#a00\nblue,#00a\n");
        // The declaration, the line break inside the tag and the attribute are there to be
        // stripped: only the circle may reach the composed picture.
        Write("parts/body/sit.svg", "<?xml version=\"1.0\"?>\n<svg\n width=\"9\"><circle/></svg>\n");
        Write("parts/neck/bell.svg", "<svg><ellipse/></svg>");
        Write("parts/neck/scarf.svg", R"(<svg><path fill="currentColor"/></svg>)");
    }

    void Write(const std::string& rFile, const std::string& rText) {
        Files::WriteText(mContent / "cats" / rFile, rText);
    }
    void WritePlanet(const std::string& rRows) { Write("planet03.csv", "Level,Size,Coat,Body,Neck\n" + rRows); }
    std::vector<ComposedSprite> Compose() const { return ComposeCats(mContent.Path()); }

private:
    Testing::TempFolder mContent;
};

TEST_F(CatComposerTest, NamesEachSpriteAfterItsRowAndDrawsItInItsOwnFrame) {
    // The file number and the level form the name: planet 03 and level 25 give cat_10325. Windows
    // line ends and an empty line between rows are accepted, and an empty Neck cell leaves an
    // empty group.
    WritePlanet("1,100,ginger,sit,\r\n\r\n25,100,ginger,sit,bell\r\n");
    Write("avatars.csv", "Index,Size,Coat,Body\n0,100,smoke,sit\n");

    EXPECT_THAT(Compose(), ElementsAre(FieldsAre("cats_03", "cat_10301", HasSubstr(R"(<g id="neck"></g>)")),
                                       FieldsAre("cats_03", "cat_10325", StartsWith(R"(<svg width="200">)")),
                                       FieldsAre("avatars", "headIcon0", StartsWith(R"(<svg width="128">)"))));
}

TEST_F(CatComposerTest, FillsTheSlotsInOrderWithTheRowsCoatColoursAndSize) {
    // The scarf is drawn in currentColor, so it is wrapped in a group with the looked-up colour,
    // blue being #00a. The bell has colours of its own and follows unwrapped, in the order of the
    // cell. Size 85 becomes a scale of 0.85.
    WritePlanet("1,85,smoke,sit,scarf:blue bell\n");

    // The last pattern contains a bracket followed by a quote, which would end a plain raw string,
    // hence its own delimiter.
    EXPECT_THAT(Compose().at(0).Svg,
                AllOf(HasSubstr(R"(<g id="body"><circle/></g>)"),
                      HasSubstr(R"(<g id="neck"><g color="#00a"><path fill="currentColor"/></g><ellipse/></g>)"),
                      HasSubstr(".fur{fill:#111}"), HasSubstr(".mark-line{stroke:#222}"),
                      HasSubstr(R"svg(<g transform="scale(0.85)"><use href="#body"/></g></svg>)svg")));
}

TEST_F(CatComposerTest, ReportsAFaultWithItsFileAndLine) {
    Write("parts/neck/torn.svg", "<svg><path/>");
    const std::pair<std::string, std::string> cases[] = {
        {"2,100,ginger,sit", "planet03.csv:3: 4 cells under a header of 5"},
        {"1,100,ginger,sit,", "planet03.csv:3: a second row for cat_10301"},
        {"2nd,100,ginger,sit,", "planet03.csv:3: Level '2nd' is not a number"},
        {"2,10,ginger,sit,", "planet03.csv:3: Size '10' is not a number from 50 to 150"},
        {"2,100,tartan,sit,", "planet03.csv:3: unknown coat 'tartan'"},
        {"2,100,ginger,bell,", "planet03.csv:3: there is no parts/body/bell.svg"},
        {"2,100,ginger,sit,scarf", "planet03.csv:3: the part 'scarf' needs a colour"},
        {"2,100,ginger,sit,bell:red", "planet03.csv:3: the part 'bell' takes no colour"},
        {"2,100,ginger,sit,scarf:puce", "planet03.csv:3: unknown colour 'puce'"},
        {"2,100,ginger,sit,torn", "torn.svg:1: expected <svg>"},
    };
    for (const auto& [row, message] : cases) {
        WritePlanet("1,100,ginger,sit,\n" + row + "\n");
        EXPECT_THAT(Testing::FailureOf([&] { Compose(); }), HasSubstr(message));
    }
}

} // namespace
} // namespace Orvane::Pack
