/*
 * Packs small content folders that hold one fault apiece and checks that the failure names the
 * file, the line and the reason. A single loop runs through the cases: write a shared language
 * table, write the faulty file, pack, compare the message.
 */
#include "engine/platform/Files.h"
#include "game/GameTypes.h"
#include "tests/support/Failure.h"
#include "tests/support/TempFolder.h"
#include "tools/pack/Packer.h"

#include <gmock/gmock.h>

namespace Orvane::Pack {
namespace {

TEST(TableStep, NamesTheFileAndLineOfEachFault) {
    Game::RegisterTypes();
    const std::string maps = "ID,Planet,Icon,Bg,NameLanID\n1,1,,,7\n";
    const struct {
        const char* File;
        std::string Text;
        const char* Failure;
    } cases[] = {
        {"tables/RofMap.csv", maps + "2,1,,meadow,7", "RofMap.csv:3: unknown sprite 'meadow'"},
        {"tables/RofMap.csv", maps + "2,1,,,8", "RofMap.csv:3: unknown text ID 8"},
        {"tables/RofMap.csv", maps + "\n2,1.5,,,7", "RofMap.csv:4: Planet '1.5' is not a whole number"},
        {"tables/RofMap.csv", maps + "2,1,,7", "RofMap.csv:3: 4 cells under a header of 5"},
        {"tables/RofNames.csv", "ID,Nam\n1,Al", "RofNames.csv:1: the column 'Name' is missing"},
        {"tables/RofNames.csv", "ID,Name,Age\n1,Al,3", "RofNames.csv:1: the table has only 2 columns"},
        {"tables/RofNames.csv", "ID,Name\n1,\"Al", "RofNames.csv:2: a quote is not closed"},
        {"tables/RofNames.csv", "ID,Name\n1,Big \"Al\"", "RofNames.csv:2: a cell with quotes must"},
        {"tables/RofDogs.csv", "ID\n1", "the game has no table 'RofDogs'"},
        {"tables/RofLanguage/b.csv", "ID,Chinese,English\n7,,Again", "b.csv:2: ID 7 is taken by"},
        {"views/Shop.yaml", "rect: fill\nWText: {MultiLangID: 8}", "Shop.yaml:2: unknown text ID 8"},
    };
    for (const auto& [file, text, failure] : cases) {
        // A new folder per case keeps an earlier faulty file out of the next packing.
        const Testing::TempFolder folder;
        // Gives text ID 7 to all cases, which makes 8 unknown and a second 7 in b.csv a duplicate.
        // Its CRLF line ends have to be read as well.
        Files::WriteText(folder / "content/tables/RofLanguage/a.csv", "ID,Chinese,English\r\n7,,Seven\r\n");
        Files::WriteText(folder / "content" / file, text);
        EXPECT_THAT(Testing::FailureOf([&] { PackContent(folder / "content", folder / "packed"); }),
                    testing::HasSubstr(failure));
    }
}

} // namespace
} // namespace Orvane::Pack
