/*
 * Checks that packed data nodes survive encoding and decoding, and that damaged input ends in one
 * known message or in a harmless result. Both cases start from the same sample tree.
 */
#include "engine/assets/DataCodec.h"

#include "tests/support/Failure.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

DataNode Sample() {
    DataNode root = DataNode::Map({"cat.yaml", 1});
    // The text is longer than a single length byte could tell, and its place lies in another
    // source file than its parent's.
    root.Set("name", DataNode::Scalar(std::string(300, 'm'), {"piece.yaml", 200}));
    root.Set("size", DataNode::Numbers({1.5, -2}, {"cat.yaml", 3}));
    root.Set("nothing", {});
    return root;
}

TEST(DataCodec, KeepsValuesOrderAndSourceLines) {
    const DataNode root = DataCodec::Decode(DataCodec::Encode(Sample()), "packed");
    EXPECT_EQ(root.Items[0].AsText(), std::string(300, 'm'));
    EXPECT_THAT(root.At("size").AsFloats(2, 2), testing::ElementsAre(1.5f, -2.0f));
    EXPECT_TRUE(root.At("nothing").IsNull());
    // A complaint about a decoded node still names the file and line of its source, not the packed
    // data.
    EXPECT_THAT(Testing::FailureOf([&] { root.At("name").AsNumber(); }),
                testing::StartsWith("piece.yaml:200: expected a number for 'name'"));
}

TEST(DataCodec, DamageIsReportedOrHarmless) {
    const Bytes sound = DataCodec::Encode(Sample());
    const std::string reported = "packed: the packed data is damaged";
    // Every shorter prefix, the empty one included, must be reported. A byte with all its bits
    // flipped may still decode, for instance inside a text, so there either no failure or the
    // usual message will do.
    for (std::size_t index = 0; index < sound.size(); ++index) {
        EXPECT_EQ(Testing::FailureOf([&] { DataCodec::Decode(ByteView(sound).first(index), "packed"); }), reported);
        Bytes flipped = sound;
        flipped[index] ^= 0xff;
        EXPECT_THAT(Testing::FailureOf([&] { DataCodec::Decode(flipped, "packed"); }), testing::AnyOf("", reported));
    }
}

} // namespace
} // namespace Orvane
