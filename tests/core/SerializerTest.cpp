/*
 * Pins down the binary form of values and records byte by byte, and how the reader treats input
 * that it cannot accept. Records write their fields through ValueTypeSerialize and read them back
 * in the same order. The fixture registers the types, so that a dynamic record can be made from
 * the type name in its bytes. The last tests check the list of record types and the member texts
 * meant for a code generator.
 */
#include "core/CoreTypes.h"
#include "core/serializer/SerializerAssists.h"
#include "core/serializer/SerializerAttributes.h"
#include "core/serializer/SerializerBinaryDeserialize.h"
#include "core/serializer/SerializerBinarySerialize.h"
#include "core/serializer/SerializerBinaryTypes.h"
#include "core/serializer/ValueTypeDeserialize.h"
#include "core/serializer/ValueTypeSerialize.h"
#include "core/util/BytesExpand.h"
#include "engine/reflect/TypeModule.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using testing::ElementsAre;

enum class Coat { Tabby };

struct Note : SerializerBinary {
    // Nothing in the bytes names the fields, so Deserialize must read them in this order and with
    // these types.
    void Serialize(BinaryWriter& rWriter) const override {
        ValueTypeSerialize::Serialize(rWriter, Text);
        ValueTypeSerialize::Serialize(rWriter, Number);
    }
    void Deserialize(BinaryReader& rReader) override {
        Text = ValueTypeDeserialize::Deserialize<std::string>(rReader);
        Number = ValueTypeDeserialize::Deserialize<int>(rReader);
    }

    std::string Text;
    int Number = 5;
};

struct Chain : SerializerBinary {
    // Each record holds another one, so a run of 01 bytes nests as deep as it is long.
    void Deserialize(BinaryReader& rReader) override { SerializerBinaryDeserialize::Deserialize<Chain>(rReader); }
};

struct Generated : Note {
    // Fur stands behind four names that differ in access and markers, which gives the member
    // search one case of each. Serialize is not overridden, so in a stream this record has only
    // the fields of Note.
    static void Describe(TypeBuilder<Generated>& rType) {
        rType.Field("Secret", &Generated::Fur, NonPublic{}, SBEnableAttribute{})
            .Field("Private", &Generated::Fur, NonPublic{})
            .Field("Ignored", &Generated::Fur, SBIgnoreAttribute{})
            .ReadOnly("Derived", &Generated::Fur)
            .Property("Notes", &Generated::Notes);
    }

    Coat Fur = Coat::Tabby;
    Dict<std::string, std::vector<Ptr<Note>>> Notes;
};

/// Stands for any registered class that is no record.
struct Trap : Object {
    // Fails the test as soon as the class is constructed, so the reader must check the type before
    // it makes an object.
    Trap() { ADD_FAILURE() << "A stream made an object that is no record."; }
};

class Serializer : public testing::Test {
protected:
    Serializer() {
        RegisterCoreTypes();
        TypeModule("SerializerTest", "Test")
            .Add<Note, SerializerBinary>("Note")
            .Add<Chain, SerializerBinary>("Chain")
            .Add<Generated, Note>("Generated")
            .AddEnum<Coat>("Coat", std::initializer_list<const char*>())
            .Add<Trap, Object>("Trap");
    }

    template <class T>
    static void ExpectForm(const T& rValue, const std::string& rHex) {
        BinaryWriter writer;
        ValueTypeSerialize::Serialize(writer, rValue);
        // Only the start is compared, so a long value can be checked by its first bytes; reading
        // it back covers the rest.
        EXPECT_EQ(BytesExpand::ToHex(writer.Written()).substr(0, rHex.size()), rHex);
        BinaryReader reader(writer.Written());
        EXPECT_TRUE(ValueTypeDeserialize::Deserialize<T>(reader) == rValue) << rHex;
        EXPECT_TRUE(reader.Rest().empty()) << rHex;
    }

    template <class T>
    static Ptr<T> ReadDynamic(const Bytes& rBytes) {
        BinaryReader reader(rBytes);
        return SerializerBinaryDeserialize::DeserializeDynamic<T>(reader);
    }
};

TEST_F(Serializer, ValuesHaveExactlyTheseBytes) {
    ExpectForm(true, "01");
    ExpectForm(std::int16_t{-2}, "FEFF");
    ExpectForm(std::uint64_t{258}, "0201000000000000");
    ExpectForm(1.0f, "0000803F");
    ExpectForm(1.0, "000000000000F03F");
    ExpectForm(U'é', "C3A9");
    // The three words are followed by a fourth, 00 00 01 80, with the scale in its third byte and
    // the sign in its top bit.
    ExpectForm(Decimal{{15, 0, 1}, 1, true}, "0F000000000000000100000000000180");
    ExpectForm(std::string(), "00");
    // 01 marks a text that is not empty. The length follows in groups of seven bits, low group
    // first, with the top bit set while more follow, so 128 becomes 80 01.
    ExpectForm(std::string(128, 'a'), "01800161");

    const Bytes seven{7};
    EXPECT_TRUE(BinaryReader(seven).Read<bool>());
}

TEST_F(Serializer, RecordsHaveExactlyTheseBytes) {
    const auto hexOf = [](const Ptr<SerializerBinary>& rRecord) {
        BinaryWriter writer;
        SerializerBinarySerialize::Serialize(writer, rRecord);
        return BytesExpand::ToHex(writer.Written());
    };
    const auto note = std::make_shared<Note>();
    EXPECT_EQ(hexOf(note), "010005000000");
    note->Text = "ab";
    // 01 for a record that is present, 01 02 61 62 for the text, then 5 in four bytes, low byte
    // first.
    EXPECT_EQ(hexOf(note), "010102616205000000");
    EXPECT_EQ(hexOf(std::make_shared<SerializerBinary>()), "01");
    EXPECT_EQ(hexOf(nullptr), "00");
}

TEST_F(Serializer, ADynamicRecordComesBackAsItsOwnTypeOrNotAtAll) {
    const auto record = std::make_shared<Generated>();
    record->Text = "ab";
    BinaryWriter writer;
    SerializerBinarySerialize::SerializeDynamic(writer, record);
    Bytes bytes = writer.Written();
    EXPECT_EQ(dynamic_cast<Generated&>(*ReadDynamic<Note>(bytes)).Text, "ab");
    EXPECT_THROW(ReadDynamic<Chain>(bytes), FormatError);
    // Every shorter prefix, down to no bytes at all, must fail and not give a partly filled
    // record.
    while (!bytes.empty()) {
        bytes.pop_back();
        EXPECT_THROW(ReadDynamic<Note>(bytes), FormatError) << bytes.size();
    }
    EXPECT_FALSE(ReadDynamic<Note>({0}));
    // The first two bytes say that a record and its name are present. One name belongs to a class
    // that is no record and one to no type, and the last entry claims a length of 35 one-bits,
    // which no 32-bit integer can hold.
    for (const char* forged : {"\1\1\x09Test.Trap", "\1\1\x09Test.None", "\1\1\xFF\xFF\xFF\xFF\x7F"})
        EXPECT_THROW(ReadDynamic<SerializerBinary>(ToBytes(forged)), FormatError);
}

TEST_F(Serializer, EndlessNestingFailsBeforeTheStackDoes) {
    // The final 0 ends the chain properly, so the bytes do not run out and only the depth can
    // cause the error.
    Bytes bytes(1'000'000, 1);
    bytes.push_back(0);
    BinaryReader reader(bytes);
    EXPECT_THROW(SerializerBinaryDeserialize::Deserialize<Chain>(reader), FormatError);
}

TEST_F(Serializer, TheSearchListsEveryRecordButTheirBase) {
    EXPECT_THAT(SerializerBinaryTypes::TypeNames(), ElementsAre("Note", "Chain", "Generated"));
    EXPECT_THAT(*TypeSearchAttribute{&TypeOf<SerializerBinaryTypes>()}.TypeFullNames(), testing::Contains("Test.Note"));
}

TEST_F(Serializer, AGeneratorIsToldWhichMembersToWriteAndHow) {
    using namespace SerializerAssists;
    const std::vector<const Member*> members = FindSerializeMembers(TypeOf<Generated>());
    // Notes and Secret remain, with Notes first although it is described last. Private has no
    // SBEnableAttribute and Ignored is marked, both passed over silently; the read-only Derived is
    // logged.
    ASSERT_EQ(members.size(), 2);
    EXPECT_THAT(Testing::LogCapture::Current().Lines(), ElementsAre("Test.Generated.Derived Skip Serialize!"));
    EXPECT_EQ(GetClassMemberDummyText(*members[0]), "this.Notes");
    EXPECT_EQ(GetTypeName(*GetMemberType(*members[0])), "Dict<string, Test.Note[]>");
    EXPECT_EQ(GetClassMemberDummyText(*members[1]), "(int)this.Secret");
    EXPECT_EQ(GetClassMemberTypeText(*members[1]), "(Test.Coat)");
    EXPECT_EQ(GetDeserializeUnwrap(TypeOf<Coat>()), "int.MaxValue");
    EXPECT_EQ(GetDeserializeUnwrap(TypeOf<std::uint16_t>()), "default(ushort)");
    EXPECT_TRUE(IsBaseType(TypeOf<Note>(), true));
    EXPECT_FALSE(IsBaseType(TypeOf<Note>(), false));
    EXPECT_FALSE(IsBaseType(TypeOf<bool>(), true));
}

} // namespace
} // namespace Orvane::Core
