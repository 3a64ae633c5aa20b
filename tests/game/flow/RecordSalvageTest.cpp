// A disk that flips one bit of a stored text, where no earlier copy helps: the flip may cost the member it falls in,
// and nothing else.

#include "engine/store/KeyValueStore.h"
#include "game/flow/save/PlanetData.h"
#include "game/flow/save/RecordText.h"
#include "tests/game/WorldTest.h"

namespace Game::Testing {
namespace {

const std::string PlayerKey = "DATA_STORAGE_PlayerData";
const std::string PlanetKey = "DATA_STORAGE_PlanetData1";

/// A member of a text, from the opening quote of its name to the end of its value.
struct MemberSpan {
    std::string Name;
    std::size_t Begin = 0;
    std::size_t End = 0;
};

/// The members of the outermost object of a text as the game writes it.
std::vector<MemberSpan> MembersOf(const std::string& rText) {
    std::vector<MemberSpan> members;
    int depth = 0;
    bool isInText = false;
    for (std::size_t at = 0; at < rText.size(); ++at) {
        const char character = rText[at];
        if (isInText) {
            at += character == '\\';
            isInText = character != '"';
        } else if (character == '"') {
            isInText = true;
            if (depth == 1 && (rText[at - 1] == '{' || rText[at - 1] == ',')) {
                const std::size_t nameEnd = rText.find('"', at + 1);
                members.push_back({rText.substr(at + 1, nameEnd - at - 1), at, 0});
            }
        } else if (character == '{' || character == '[') {
            ++depth;
        } else if (character == '}' || character == ']') {
            --depth;
        }
        if (!isInText && depth <= 1 && (character == ',' || character == '}') && !members.empty() &&
            members.back().End == 0)
            members.back().End = at;
    }
    return members;
}

/// Each member as the record that was read writes it again.
template <class R>
std::map<std::string, std::string> ValuesRead(const std::string& rText, const RecordPlace& rPlace) {
    const RecordReading reading = ReadRecordText<R>(rText, rPlace);
    std::map<std::string, std::string> values;
    if (!reading.Record)
        return values;
    const std::string written = WriteRecordText(*reading.Record);
    for (const MemberSpan& member : MembersOf(written))
        values[member.Name] = written.substr(member.Begin, member.End - member.Begin);
    return values;
}

/// A game played a while: technologies, speed-ups, purchases, super boxes, diamonds and cats of several kinds.
class RecordSalvageTest : public WorldTest {
protected:
    RecordSalvageTest() : WorldTest(Tables::Shipped) {
        for (const int techID : {1, 2, 3})
            Me().AddTech(techID);
        Me().TechLevelUp(1);
        Me().IncrementPurchaseCount(10103);
        Me().IncrementPurchaseCount(10105);
        Me().SpeedUp(2, 60);
        Me().SpeedUp(5, 100);
        for (const auto& [catID, count] : {std::pair(10103, 3), {10105, 2}, {10108, 1}, {10112, 2}})
            MapOf(1).AddCat(catID, count);
        MapOf(1).AddBoxes(2);
        Me().AddSuperBox(3);
        Data().Gold = 4.25e26;
        Data().Diamond = 345;
        Data().GameNavigationStep = 12;
        Data().LastIncProductionTime = Me().NowTimeStamp;
        Save();
    }

    /// Flips every bit of the text in turn and holds each reading to what the flip may cost.
    template <class R>
    void ExpectEachFlipCostsAtMostItsMember(const std::string& rKey, const RecordPlace& rPlace) {
        const std::string text = KeyValueStore::Instance().GetString(rKey);
        const std::map<std::string, std::string> whole = ValuesRead<R>(text, rPlace);
        const std::vector<MemberSpan> members = MembersOf(text);
        ASSERT_EQ(members.size(), R::Layout().Fields.size() + 1) << "every field and the checksum";
        int readings = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string flipped = text;
                flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
                const std::map<std::string, std::string> values = ValuesRead<R>(flipped, rPlace);
                ++readings;
                for (const MemberSpan& member : members) {
                    if (member.Name == "Checksum" || (at >= member.Begin && at < member.End))
                        continue;
                    EXPECT_EQ(values.contains(member.Name) ? values.at(member.Name) : "lost", whole.at(member.Name))
                        << member.Name << " after a flip of bit " << bit << " at byte " << at << ": " << flipped;
                }
            }
        }
        EXPECT_EQ(readings, 8 * std::ssize(text));
        LogCapture::Current().TakeErrors();
    }
};

TEST_F(RecordSalvageTest, AFlipInThePlayersTextCostsAtMostItsMember) {
    ExpectEachFlipCostsAtMostItsMember<PlayerData>(PlayerKey, {});
}

TEST_F(RecordSalvageTest, AFlipInAPlanetsTextCostsAtMostItsMember) {
    ExpectEachFlipCostsAtMostItsMember<PlanetData>(PlanetKey, {.PlanetID = 1, .CurrentPlanetId = 1});
}

} // namespace
} // namespace Game::Testing
