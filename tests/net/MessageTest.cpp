/*
 * Tests the messages' own reading and writing without any connection, by running each sample
 * through Serialize and Deserialize and then feeding in damaged bodies. Both methods take a
 * buffer, a size and an offset that they move along, and the tests set these at odds with one
 * another to show that each limit is respected.
 */
#include "net/NetTypes.h"
#include "net/messages/PlayerMessages.h"
#include "net/messages/TestMessages.h"
#include "tests/net/Loopback.h"
#include "tests/net/MessageSamples.h"

#include <gtest/gtest.h>

namespace Game::Net {
namespace {

using namespace Orvane;
using namespace Orvane::Testing;
using Encode = Framework::NetworkMessageEncode;

TEST(Messages, AreWrittenAsTheirExactBytesAndNeverBeyondTheBuffer) {
    RegisterNetTypes();
    for (const MessageSample& sample : MessageSamples()) {
        SCOPED_TRACE(sample.TypeName);
        // The extra leading byte makes writing start at offset 1, so a message that ignored the
        // offset would overwrite the ee.
        const Bytes expected = Hex("ee") + Hex(sample.Body);
        const int size = static_cast<int>(expected.size());
        Bytes buffer(size, 0xee);
        int offset = 1;
        sample.Filled()->Serialize(buffer, size, offset);
        EXPECT_EQ(buffer, expected);
        EXPECT_EQ(offset, size);

        // The buffer is now one byte shorter than the size passed in, so the writer has to respect
        // the buffer's real end.
        buffer.pop_back();
        offset = 1;
        EXPECT_THROW(sample.Filled()->Serialize(buffer, size, offset), ArgumentError);
    }

    Bytes buffer(100);
    int length = 0;
    Net::Test().Serialize(buffer, 100, length);
    // A default Test takes 43 bytes of numbers, 4 for the empty text, 12 for the nested T1 and 4
    // for each of the three empty lists.
    EXPECT_EQ(length, 71);
}

TEST(Messages, ABodyCutShortIsRefusedThoughTheBufferStillHoldsTheRest) {
    RegisterNetTypes();
    for (const MessageSample& sample : MessageSamples()) {
        const Bytes body = Hex(sample.Body);
        for (int size = 0; size < std::ssize(body); ++size) {
            int offset = 0;
            // The whole body is in the buffer each time; only the size says where reading must
            // stop.
            EXPECT_THROW(sample.Empty()->Deserialize(body, size, offset), FormatError) << sample.TypeName << size;
        }
    }
}

TEST(Messages, ImpossibleCountsAreRefusedBeforeAnythingIsRead) {
    // As signed numbers the first two are negative and the third is huge. The last is 13, just
    // more than the 12 bytes that follow it.
    for (const char* count : {"ffffffff", "80000000", "7fffffff", "0000000d"}) {
        const Bytes body = Hex(count) + Bytes(12);
        AllOnlinePlayerInfo list;
        int offset = 0;
        EXPECT_THROW(list.Deserialize(body, 16, offset), FormatError) << count;
        EXPECT_TRUE(list.AllPlayer.empty());
        offset = 0;
        EXPECT_THROW(Encode::DeserializeSTR(body, offset), FormatError) << count;
    }
}

TEST(Messages, ReadingToleratesOddFlagsAndBrokenText) {
    // The flag is 2 rather than 1, and ff can never occur in UTF-8, so it is replaced by U+FFFD.
    const Bytes body = Hex("02 00000003 61ff62");
    int offset = 0;
    EXPECT_TRUE(Encode::DeserializeBOOL(body, offset));
    EXPECT_EQ(Encode::DeserializeSTR(body, offset), "a\uFFFDb");
}

} // namespace
} // namespace Game::Net
