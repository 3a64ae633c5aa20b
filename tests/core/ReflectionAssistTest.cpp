/*
 * Tests finding, creating and using types at run time. The fixture registers a small class tree
 * under the name Zoo; the tests then construct objects from arguments, read, write and call
 * members by name, convert text and search the tree. Visibility and markers decide what a lookup
 * finds, so the Describe functions are as much a part of the expectations as the test bodies.
 */
#include "core/reflect/ReflectionAssist.h"

#include "core/CoreTypes.h"
#include "core/reflect/TypeExpand.h"
#include "core/reflect/TypeSearchFull.h"
#include "engine/reflect/TypeModule.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using namespace ReflectionAssist;
using testing::ElementsAre;

class Cat : public Object {
public:
    static void Describe(TypeBuilder<Cat>& rType) {
        // The factory calls new inside a member function because the default constructor is
        // private, and std::make_shared could not reach it.
        rType.Constructor<int, std::string>()
            .Factory(+[] { return Ptr<Cat>(new Cat); })
            .Field("Name", &Cat::Name)
            .Field("mLevel", &Cat::mLevel, NonPublic{})
            .Method("Grow", &Cat::Grow)
            .Method("Lives", &Cat::Lives);
    }

    Cat(int nLevel, std::string rName) : Name(std::move(rName)), mLevel(nLevel) {}
    int Grow(int nLevels) { return mLevel += nLevels; }
    static int Lives() { return 9; }

    std::string Name;

private:
    Cat() = default;

    int mLevel = 0;
};

struct Animal : Object {};
struct Wild : Animal {
    // The two markers differ in reach: the second also counts for classes derived from Wild, the
    // first for Wild alone.
    static void Describe(TypeBuilder<Wild>& rType) { rType.Mark(TSIgnoreAttribute{}, TSIgnoreInheritedAttribute{}); }
};
struct Lynx : Wild {};
struct Tame : TypeSearchFull<Animal, TSIgnoreInheritedAttribute> {};
struct Hollow : TypeSearchBase {};

class Reflection : public testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so the registration runs before each test
    // body.
    Reflection() {
        RegisterCoreTypes();
        TypeModule("ReflectionTest", "Zoo")
            .Add<Cat, Object>("Cat")
            .Add<Animal, Object>("Animal")
            .Add<Wild, Animal>("Wild")
            .Add<Lynx, Wild>("Lynx")
            .Add<Tame, TypeSearchBase>("Tame")
            .Add<Hollow, TypeSearchBase>("Hollow");
    }
};

TEST_F(Reflection, ConstructsByExactArgumentsAndVisibility) {
    EXPECT_EQ(Construct<Cat>(5, "Tom")->Name, "Tom");
    EXPECT_THROW(Construct<Cat>("Tom", 5), InvalidOperationError);
    EXPECT_THROW(Construct<Cat>(5, nullptr), NullError);
    // Construct does not use the private constructor without arguments, while CreateInstance with
    // flags_all does.
    EXPECT_THROW(Construct<Cat>(), InvalidOperationError);
    EXPECT_TRUE(CreateInstance(TypeOf<Cat>(), flags_all).Is<Ptr<Cat>>());
    EXPECT_THROW(TConstruct<Cat>(TypeOf<Lynx>()), TypeError);
}

TEST_F(Reflection, ReachesMembersAsTheFlagsAllow) {
    const Ptr<Cat> cat = Construct<Cat>(5, "Tom");
    SetAttrMember(cat, "Name", flags_public, {Value("Tim")});
    EXPECT_EQ(cat->Name, "Tim");
    // Grow changes the object, 5 + 2 = 7, and the next line reads that 7 from the private field.
    EXPECT_EQ(MethodMember(cat, "Grow", flags_method_inst, {Value(2)}).As<int>(), 7);
    EXPECT_EQ(GetAttrMember(cat, "mLevel", flags_all).As<int>(), 7);
    EXPECT_EQ(MethodMember(TypeOf<Cat>(), "Lives", flags_method_static).As<int>(), 9);
    EXPECT_THROW(GetAttrMember(cat, "mLevel", flags_public), InvalidOperationError);
    // The same call works with flags_method_inst above. flags_all is enough to read a private
    // field, but not to call a method.
    EXPECT_THROW(MethodMember(cat, "Grow", flags_all, {Value(2)}), InvalidOperationError);
    EXPECT_TRUE(GetAttrMember(nullptr, "Name", flags_all).IsNone());
}

TEST_F(Reflection, ConvertsText) {
    EXPECT_EQ(TypeConvert(TypeOf<float>(), "1.5").As<float>(), 1.5f);
    EXPECT_TRUE(TypeConvert(TypeOf<bool>(), " True").As<bool>());
    EXPECT_THROW(TypeConvert(TypeOf<int>(), "1.5"), FormatError);
    EXPECT_THROW(TypeConvert(TypeOf<Cat>(), "Tom"), TypeError);
}

TEST_F(Reflection, FindsBasesAndInheritedMarkers) {
    using namespace ICustomAttributeProviderExpand;
    // The answer is the last class before Animal on the way up from Lynx, not Animal itself.
    EXPECT_EQ(TypeExpand::SearchBaseTo<Animal>(TypeOf<Lynx>()), &TypeOf<Wild>());
    EXPECT_EQ(TypeExpand::SearchBaseTo<Animal>(TypeOf<Cat>()), nullptr);
    EXPECT_TRUE(GetCustomAttribute<TSIgnoreInheritedAttribute>(TypeOf<Lynx>(), true));
    EXPECT_FALSE(IsApplyAttr<TSIgnoreInheritedAttribute>(TypeOf<Lynx>(), false));
    EXPECT_FALSE(IsApplyAttr<TSIgnoreAttribute>(TypeOf<Lynx>(), true));
}

TEST_F(Reflection, ASearchLeavesOutWhatCarriesItsMarker) {
    // The search includes Animal itself. Wild drops out by its own marker and Lynx by the
    // inherited one.
    EXPECT_THAT(*TypeSearchBase::GetTypeFullNames(TypeOf<Tame>()), ElementsAre("Zoo.Animal"));
    EXPECT_TRUE(TypeSearchCore::Instance().GetSubClasses(TypeOf<Cat>()).empty());
    // A search without its Types field gives null and logs an error, while a type that is no
    // search at all, such as Cat below, throws.
    EXPECT_FALSE(TypeSearchBase::GetTypes(TypeOf<Hollow>()));
    EXPECT_TRUE(Testing::TookErrors("Can`t find Types static field in Zoo.Hollow"));
    EXPECT_THROW(TypeSearchBase::GetTypes(TypeOf<Cat>()), NullError);
}

} // namespace
} // namespace Orvane::Core
