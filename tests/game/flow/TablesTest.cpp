/*
 * Checks the game's data tables at three depths: the reader of their binary form, fed with bytes
 * built here; the manager that loads the tables and hands them out; and the texts, prices and
 * money amounts drawn from them. FileOf puts a header and two column descriptors before rows given
 * as raw bytes, so a test can spoil one part and leave the rest sound. The last tests run on the
 * shipped tables: they look up the texts that the code names, then play the model from the first
 * planet to the last.
 */
#include "core/util/GoldLimit.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Files.h"
#include "engine/scene/Template.h"
#include "game/flow/LogicUtilTool.h"
#include "game/flow/Text.h"
#include "game/flow/tables/Parameter.h"
#include "game/flow/tables/RofManager.h"
#include "tests/game/WorldTest.h"
#include "tests/support/TempFolder.h"

#include <regex>

namespace Game::Testing {
namespace {

using namespace std::string_literals;

// The head comes to 80 bytes: 64 of filler, 4 for the row count, 4 for the column count, then
// descriptors of 3 and 5 bytes. The s suffixes matter, since a plain literal would end at its
// first zero byte.
Bytes FileOf(char nRowCount, const std::string& rRows) {
    // Two descriptors: of length 0 and of length 2.
    return ToBytes(std::string(64, 'h') + "\0\0\0"s + nRowCount + "\0\0\0\2"s + "\0..\2ID.."s + rRows);
}

// In order: ID -1, 0x0102 = 258, 1 << 32 in eight bytes, the float 1.5, the double -2.5, a text of
// length 3, and 7. That makes 39 bytes.
const std::string ExampleRow = "\xff\xff\xff\xff"
                               "\0\0\1\2"
                               "\0\0\0\1\0\0\0\0"
                               "\x3f\xc0\0\0"
                               "\xc0\x04\0\0\0\0\0\0"
                               "\0\0\0\3o\xffk"
                               "\0\0\0\7"s;

TEST(RofTable, ReadsEveryKindOfFieldBigEndian) {
    // The bytes after the last row are left unread, and the 0xff inside the text, which is not
    // valid UTF-8, comes out as U+FFFD.
    const RofTable<RofExampleRow> table(FileOf(1, ExampleRow + "ignored"));
    EXPECT_EQ(table.RowNum(), 1);
    EXPECT_EQ(table.ColNum(), 2);
    const RofExampleRow& row = Deref(table.GetDataByID(-1));
    EXPECT_EQ(std::tie(row.Value1, row.Value2, row.Value3, row.Value4, row.Value5, row.Value6LanID),
              std::tuple(258, 1LL << 32, 1.5f, -2.5, "o\uFFFDk", 7));
    EXPECT_EQ(table.GetDataByRow(0), &row);
    // Rows count from 0 and IDs are looked up by value, so row -1 is refused although ID -1
    // exists.
    EXPECT_FALSE(table.GetDataByRow(1) || table.GetDataByRow(-1) || table.GetDataByID(0));
}

TEST(RofTable, RefusesEveryFileThatIsCutShortAndRepeatedIDs) {
    const Bytes file = FileOf(1, ExampleRow);
    // Starts at 0, so the empty file is tried too, and stops one byte short of the whole one.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(RofTable<RofExampleRow>(ByteView(file).first(size)), FormatError) << size;
    // The text claims a length of 0xffffffff with one byte behind it.
    EXPECT_THROW(RofTable<RofNamesRow>(FileOf(1, "\0\0\0\1\xff\xff\xff\xffx"s)), FormatError);
    try {
        RofTable<RofExampleRow>(FileOf(2, ExampleRow + ExampleRow));
        ADD_FAILURE() << "A repeated ID was taken.";
    } catch (const FormatError& rError) {
        // The second row starts after the head of 80 bytes and one row of 39, hence byte 119.
        EXPECT_THAT(rError.what(), testing::StartsWith("Row 2 of 2, from byte 119: "));
    }
}

TEST(RofManager, ReportsMissingTablesAndLoadsTheRest) {
    const TempFolder folder;
    Files::WriteBytes(folder / "RofNames.bytes", FileOf(1, "\0\0\0\5\0\0\0\2Al"s));
    RofManager& tables = RofManager::Instance();
    tables.LoadFromFolder(folder.Path());
    EXPECT_THAT(LogCapture::Current().TakeErrors(),
                testing::AllOf(testing::SizeIs(7), testing::Contains("Cannot find rof asset RofCat.")));
    EXPECT_EQ(tables.RofNamesTable().GetDataByRow(0)->Name, "Al");

    // Neither a null asset nor one of another type than a text counts as a table, and asking for
    // the table then throws instead of giving an empty one.
    tables.LoadFromAssets({nullptr, std::make_shared<Template>("RofCat")});
    EXPECT_TRUE(TookErrors("Cannot find rof asset"));
    EXPECT_THROW(tables.RofCatTable(), NullError);
}

using TablesTest = WorldTest;

TEST_F(TablesTest, GiveTextsAndPrices) {
    const RofCatRow& cat = Deref(RofManager::Instance().RofCatTable().GetDataByID(10101));
    EXPECT_EQ(cat.Name(), "Tom");
    EXPECT_EQ(Text::Get(8), "Two\nlines, \"quoted\"");
    // An ID without a text gives its own digits.
    EXPECT_EQ(Text::Get(123456), "123456");
    EXPECT_EQ(cat.PriceByCount(0), 100);
    // In double precision it would be 422.49332.
    EXPECT_NEAR(cat.PriceByCount(10), 422.49322, 0.00002);
}

TEST_F(TablesTest, WriteMoneyWithItsUnit) {
    // Below a million the amount is a whole number, and a half goes up, as 2.5 gives 3. From there
    // on it has two decimals and a unit: 2.5e181 is 25 times 1e180, the start of Ml.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {2.5, "3"},         {999'999.4, "999999"}, {1e6, "1.00M"},       {1'234'567, "1.23M"},
        {1e9, "1.00B"}, {45.6e9, "45.60B"}, {999e9, "999.00B"},    {2.5e181, "25.00Ml"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(LogicUtilTool::UnitConversion(amount), text);
    EXPECT_EQ(LogicUtilTool::GetV3ByString("[1, -2.5, 3]"), Vec3(1, -2.5, 3));
}

TEST_F(TablesTest, WriteAnyNumberAtAllWithinTheFormOfTheLastUnit) {
    using Orvane::Core::GoldLimit::Largest;
    const double largestDouble = std::numeric_limits<double>::max();
    // The unit has to be chosen by the rounded amount: 999,995,000 is 999.995M, which would round
    // to 1000.00M and so becomes 1.00B. Largest is the last double that still reads 999.99Ml; the
    // very next one gets the plus sign.
    const std::pair<double, const char*> cases[] = {
        // Rounding up into the next unit takes that unit.
        {999'999.5, "1.00M"},
        {999'994'999, "999.99M"},
        {999'995'000, "1.00B"},
        {std::nextafter(1e9, 0), "1.00B"},
        {999.995e177, "1.00Ml"},
        // The last unit, and beyond it.
        {Largest, "999.99Ml"},
        {std::nextafter(Largest, INFINITY), "999.99Ml+"},
        {999.995e180, "999.99Ml+"},
        {1e200, "999.99Ml+"},
        {1e308, "999.99Ml+"},
        {largestDouble, "999.99Ml+"},
        {INFINITY, "999.99Ml+"},
        // Below zero, the same with a sign; what rounds to nothing has none.
        {-1'234'567, "-1.23M"},
        {-7, "-7"},
        {-0.4, "0"},
        {-0.0, "0"},
        {-1e300, "-999.99Ml+"},
        {-INFINITY, "-999.99Ml+"},
        {std::numeric_limits<double>::denorm_min(), "0"},
        {-std::numeric_limits<double>::denorm_min(), "0"},
        {NAN, "?"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(LogicUtilTool::UnitConversion(amount), text) << amount;
}

class ShippedTablesTest : public WorldTest {
protected:
    ShippedTablesTest() : WorldTest(Tables::Shipped) {}

    static bool HasText(int nID) { return RofManager::Instance().RofLanguageTable().GetDataByID(nID) != nullptr; }
};

TEST_F(ShippedTablesTest, HaveEveryTextThatTheCodeNames) {
    // The matches hold iterators into this string, so it has to outlive them and can't be a
    // temporary.
    const std::string header = Files::ReadText(MOSSGROVE_SOURCE_FOLDER "/game/flow/Text.h");
    const std::regex constant(R"(constexpr int (\w+) = (\d+);)");
    const std::vector<std::smatch> matches(std::sregex_iterator(header.begin(), header.end(), constant), {});
    // Without this, a change in how the header writes its constants would leave the loop nothing
    // to check and the test would still pass.
    ASSERT_FALSE(matches.empty());
    // Names that end in Base are exempt: they are offsets to which a number is added, as the loops
    // below do.
    for (const std::smatch& match : matches)
        EXPECT_TRUE(match.str(1).ends_with("Base") || HasText(std::stoi(match[2]))) << match[0];

    for (int unit = 1; unit <= 60; ++unit)
        EXPECT_TRUE(HasText(Text::MoneyUnitBase + unit) && HasText(Text::MoneyUnitInfoBase + unit)) << unit;
    for (int planet = 1; planet <= ValueOf(Parameter::PlanetCount); ++planet)
        EXPECT_TRUE(HasText(Text::PlanetNameBase + planet)) << planet;
}

TEST_F(ShippedTablesTest, LeadFromTheFirstCatToTheLastPlanet) {
    for (Planet& planet : Stages().Planets) {
        ASSERT_EQ(Stages().CurPlanetID(), planet.PlanetID);
        EXPECT_TRUE(RofManager::Instance().RofMapTable().GetDataByID(RofMapRow::MakeID(planet.PlanetID, 1)));
        EXPECT_THAT(planet.GetAllCatsInConfig(), testing::SizeIs(25));
        // One cat of catID stands on the map at the head of each pass. The pass adds its twin and
        // merges the two, and CompoundCat writes the ID of the result back into catID for the next
        // pass.
        int catID = CatID::MakeID(planet.PlanetID, 1, 1);
        int index = 0;
        planet.CurMap().AddCat(catID, 1);
        while (!planet.IsLastCatUnlock()) {
            ASSERT_FALSE(Me().CanMoveNextPlanet());
            planet.CurMap().AddCat(catID, 1);
            const double before = planet.GetPlanetProduction();
            ASSERT_TRUE(planet.CurMap().CompoundCat(catID, false, catID, index));
            EXPECT_GT(planet.GetPlanetProduction(), before) << catID;
        }
        // The way on opens with the last cat and not before. Planet 10 has no successor, so the
        // call below must leave the player there.
        EXPECT_EQ(Me().CanMoveNextPlanet(), planet.PlanetID < 10);
        Me().DoUnlockNextPlanet();
    }
    EXPECT_EQ(Stages().CurPlanetID(), 10);
}

} // namespace
} // namespace Game::Testing
