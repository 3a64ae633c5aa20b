/*
 * Checks how described C++ types turn into JSON text and back. The fixture registers the types,
 * Write goes from a value through a node tree to text, and Read goes the other way. Scalars are
 * written as quoted strings, and the exact texts compared here fix the member order and the number
 * format as well.
 */
#include "core/collections/ObservableList.h"
#include "core/json/ITypeRedirect.h"
#include "core/json/JsonAttributes.h"
#include "core/json/JsonParser.h"
#include "engine/base/Maths.h"
#include "engine/reflect/TypeModule.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using Testing::TookErrors;

struct Tech {
    static void Describe(TypeBuilder<Tech>& rType) { rType.Field("ID", &Tech::ID).Field("Level", &Tech::Level); }
    bool operator==(const Tech&) const = default;

    int ID = 0;
    int Level = 1;
};

struct Save : Object {
    static void Describe(TypeBuilder<Save>& rType) {
        rType.Field("Name", &Save::Name)
            .Field("Gold", &Save::Gold)
            .Field("Diamond", &Save::Diamond)
            .Field("IsBGMMuted", &Save::IsBGMMuted)
            .Field("TechList", &Save::TechList)
            .Field("CatPurchaseCountDic", &Save::CatPurchaseCountDic);
    }

    // Name and Gold do not start with the empty values of their types, so a member left alone can
    // be told from one that was reset.
    std::string Name = "stray";
    double Gold = 100;
    int Diamond = 0;
    bool IsBGMMuted = false;
    std::vector<Tech> TechList;
    Dict<int, int> CatPurchaseCountDic;
};

enum class Mood { Calm, Hungry };

struct Base : Object {
    static void Describe(TypeBuilder<Base>& rType) { rType.Field("Inherited", &Base::Inherited); }
    int Inherited = 1;
};

struct Marked : Base {
    static void Describe(TypeBuilder<Marked>& rType) {
        rType.Field("Enabled", &Marked::Enabled, NonPublic{}, JsonEnableAttribute{})
            .Field("Hidden", &Marked::Hidden, NonPublic{})
            .Field("Ignored", &Marked::Ignored, JsonIgnoreAttribute{})
            .Field("Feeling", &Marked::Feeling)
            .ReadOnly("Total", &Marked::Total);
    }
    int Total() const { return Enabled + Hidden; }

    int Enabled = 2;
    int Hidden = 3;
    int Ignored = 4;
    Mood Feeling = Mood::Calm;
};

struct Link : Object {
    static void Describe(TypeBuilder<Link>& rType) { rType.Field("Next", &Link::Next); }
    Ptr<Link> Next;
};

class JsonMapping : public testing::Test {
protected:
    JsonMapping() {
        TypeModule("JsonTest", "JsonTest")
            .Add<Tech>("Tech")
            .Add<Save, Object>("Save")
            .AddEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Hungry", Mood::Hungry}})
            .Add<Base, Object>("Base")
            .Add<Marked, Base>("Marked")
            .Add<Link, Object>("Link");
    }

    template <class T>
    static std::string Write(const T& rValue) {
        return Deref(JsonParser::ToJsonNode(rValue)).ToString();
    }

    template <class T>
    static Held<T> Read(std::string_view rText) {
        // Held gives a Ptr for a class such as Save, so a text that is no object can come back as
        // null.
        return JsonParser::Parse(rText)->ToObject<T>();
    }
};

TEST_F(JsonMapping, ASaveHasExactlyThisTextAndComesBackEqual) {
    constexpr std::string_view Text = R"({"Name":"cat","Gold":"1234.5","Diamond":"7","IsBGMMuted":"True",)"
                                      R"("TechList":[{"ID":"1","Level":"2"}],"CatPurchaseCountDic":{"10101":"3"}})";
    Save save;
    save.Name = "cat";
    save.Gold = 1234.5;
    save.Diamond = 7;
    save.IsBGMMuted = true;
    save.TechList = {{1, 2}};
    save.CatPurchaseCountDic.Add(10101, 3);
    EXPECT_EQ(Write(save), Text);

    const Ptr<Save> read = Read<Save>(Text);
    EXPECT_EQ(read->CatPurchaseCountDic[10101], 3);
    EXPECT_EQ(Write(read), Text);
}

TEST_F(JsonMapping, WhatTheTextLacksOrGivesAsNullKeepsItsDefault) {
    // A null leaves the member as it was built, also for a list, and the unknown Tail is skipped.
    // Diamond shows that an unquoted number is read too.
    const Ptr<Save> save = Read<Save>(R"({"Name":null,"Gold":null,"TechList":null,"Diamond":3,"Tail":[1]})");
    EXPECT_EQ(Write(save), R"({"Name":"stray","Gold":"100","Diamond":"3","IsBGMMuted":"False",)"
                           R"("TechList":[],"CatPurchaseCountDic":{}})");
    EXPECT_EQ(Read<Save>(R"({"Name":"null"})")->Name, "null");
    EXPECT_FALSE(Read<Save>("[]"));
}

TEST_F(JsonMapping, MarkersSteerWritingButNotReading) {
    // Total comes first as 2 + 3 = 5, though it is described last; then the other public member of
    // the class, the inherited one, and at last Enabled, which is non-public but marked. Hidden
    // and Ignored are left out, and the enumeration is written as its number.
    EXPECT_EQ(Write(Marked()), R"({"Total":"5","Feeling":"0","Inherited":"1","Enabled":"2"})");
    const Ptr<Marked> read = Read<Marked>(R"({"Hidden":7,"Ignored":8,"Inherited":9})");
    EXPECT_EQ(std::tuple(read->Hidden, read->Ignored, read->Inherited), std::tuple(7, 8, 9));
    // Total has no setter, so a text that names it fails instead of being skipped like an unknown
    // name.
    EXPECT_THROW(Read<Marked>(R"({"Total":1})"), InvalidOperationError);
}

TEST_F(JsonMapping, ReadsContainersAndEnumerations) {
    // An enumerator is read by number or by name, whatever the case of its letters.
    EXPECT_EQ(JsonParser::Parse(R"([1,"hUNGRY"])")->ToList<Mood>(), std::vector(2, Mood::Hungry));
    EXPECT_THROW(JsonParser::Parse(R"(["Cross"])")->ToList<Mood>(), ArgumentError);
    const Ptr<JsonNode> table = JsonParser::Parse(R"({"5000000000":{"ID":4}})");
    // The key is beyond 32 bits, and Level, which the text lacks, stays at 1.
    EXPECT_EQ((table->ToDict<std::int64_t, Tech>()[5000000000]), (Tech{4, 1}));
    EXPECT_EQ((table->ToDictionary<std::string, Tech>().at("5000000000")), (Tech{4, 1}));
    EXPECT_THROW((JsonParser::Parse(R"({"a":1,"b":2})")->ToDict<int, int>()), ArgumentError);
}

TEST_F(JsonMapping, AnObservableListIsWrittenAsAnArray) {
    EXPECT_EQ(Write(ObservableList<int>({1, 2})), R"(["1","2"])");
}

TEST_F(JsonMapping, AValueOfTheWrongKindIsReported) {
    // A text that is no number reads as 0, not as the default 100, and is logged; a scalar in
    // place of a list throws.
    EXPECT_EQ(Read<Save>(R"({"Gold":"much"})")->Gold, 0);
    EXPECT_TRUE(TookErrors("Value: much is not int type."));
    EXPECT_THROW(Read<Save>(R"({"TechList":"none"})"), TypeError);
    EXPECT_TRUE(TookErrors("none不是基础类型，不能解析成为JsonData !"));
}

TEST_F(JsonMapping, WhatHasNoJsonFormIsNeverWrittenAsIfItHad) {
    const auto link = std::make_shared<Link>();
    // A null pointer in a member has no written form, so even a single link with nothing behind it
    // throws.
    EXPECT_THROW(Write(link), NullError);
    link->Next = link;
    EXPECT_THROW(Write(link), InvalidOperationError);
    // Breaks the cycle, since an object that holds itself through a shared pointer is never freed.
    link->Next = nullptr;

    EXPECT_THROW(Write(std::vector{Vec3(1)}), NullError);
    EXPECT_THROW(Write(std::vector<std::int8_t>{1}), NullError);
    EXPECT_TRUE(TookErrors("不支持序列化的变量类型!"));
}

TEST_F(JsonMapping, TheRedirectHookChoosesWhatIsBuilt) {
    // Asked with the type that is wanted, the hook answers Marked for Base and leaves the others
    // as they are. The cast to a reference below throws if a plain Base was built.
    ITypeRedirect::GetRedirectTypeHandler() = [](const Type& rType) {
        return &rType == &TypeOf<Base>() ? &TypeOf<Marked>() : &rType;
    };
    const auto items = JsonParser::Parse(R"([{"Enabled":6}])")->ToList<Base>();
    EXPECT_EQ(dynamic_cast<Marked&>(*items.at(0)).Enabled, 6);
}

} // namespace
} // namespace Orvane::Core
