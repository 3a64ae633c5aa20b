/*
 * Describes a few small types to the reflection registry and then uses them by name alone:
 * finding, constructing, reading, writing, calling and listening. Each type lists its members in a
 * static Describe, and SetUp registers the types with their bases, Toy and Animal before the Tabby
 * that uses them. The tests go through the Tabby type and compare the result with the real object
 * in mCat, so a wrong address or a skipped setter shows up.
 */
#include "engine/reflect/TypeModule.h"
#include "engine/task/Task.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using testing::ElementsAre;

// Serves as a marker: it is attached to the field Legs and found again by its type.
struct Price {
    int Gold;
};

// A cell that reflection reads through Get and writes through its assignment. Counting the
// assignments shows that a write went through the operator and did not just change Number.
struct Counted : PropertyCell {
    using ValueType = int;
    int Get() const { return Number; }
    Counted& operator=(int nNumber) {
        Number = nNumber;
        ++Assignments;
        return *this;
    }
    int Number = 0;
    int Assignments = 0;
};

struct Toy {
    std::string Name;
    static void Describe(TypeBuilder<Toy>& rType) { rType.Field("Name", &Toy::Name); }
};

struct Animal : Object {
    int Legs = 4;
    static void Describe(TypeBuilder<Animal>& rType) { rType.Field("Legs", &Animal::Legs, Price{7}); }
};

/// Comes first among the bases, so that reaching Animal needs a real pointer adjustment.
struct Padding {
    virtual ~Padding() = default;
    double Filler = 0;
};

// Padding stands before Animal, so a Tabby and its Animal part have different addresses. Treating
// one pointer as the other would make Legs read the wrong bytes.
struct Tabby : Padding, Animal {
    Tabby() = default;
    explicit Tabby(int nLegs) { Legs = nLegs; }

    std::string Call() const { return mCall; }
    void SetCall(const std::string& rCall) { mCall = rCall; }
    // One parameter is taken by value and one by reference, yet both are passed as an int Value.
    int Add(int nFirst, const int& nSecond) const { return Legs + nFirst + nSecond; }
    Task<> Nap() { co_return; }

    // Legs is not repeated here, as it is found through the base named at registration. The order
    // of the entries matters, because StoredMembers returns them in it.
    static void Describe(TypeBuilder<Tabby>& rType) {
        rType.Constructor<int>()
            .Field("Toys", &Tabby::Toys)
            .Field("Meals", &Tabby::Meals, Transient{})
            .Property("Call", &Tabby::Call, &Tabby::SetCall)
            .Property("Lives", &Tabby::Lives)
            .Method("Add", &Tabby::Add)
            .Method("Nap", &Tabby::Nap)
            .Event("Purred", &Tabby::Purred);
    }

    std::vector<Toy> Toys;
    std::map<int, double> Meals;
    Counted Lives;
    Event<int, std::string> Purred;
    std::string mCall;
};

class Reflection : public testing::Test {
    // Runs before every test, so the same types are registered again each time and that has to be
    // harmless.
    void SetUp() override {
        TypeModule("Zoo", "Pets").Add<Toy>("Toy").Add<Animal, Object>("Animal").Add<Tabby, Animal>("Tabby");
    }

protected:
    // Bound when the fixture is constructed, which is before SetUp registers anything.
    // Registration therefore has to fill in this same Type object, and the first test compares the
    // addresses.
    const Type& mType = TypeOf<Tabby>();
    Ptr<Tabby> mCat = std::make_shared<Tabby>();
};

TEST_F(Reflection, FindsAndMakesTypesByName) {
    EXPECT_EQ(TypeRegistry::Find("Pets.Tabby", "Zoo"), &mType);
    EXPECT_EQ(TypeRegistry::Find("Pets.Tabby", "Engine"), nullptr);
    EXPECT_EQ(mType.Name(), "Tabby");
    EXPECT_TRUE(mType.IsA(TypeOf<Animal>()));
    // The new object is held as an Animal pointer but still reports Tabby as its type.
    EXPECT_EQ(&mType.Construct().As<Ptr<Animal>>()->GetType(), &mType);

    // A constructor is chosen by the types of its parameters, so this picks the one taking an int,
    // which sets Legs to 3 instead of the default 4.
    const std::array parameters{&TypeOf<int>()};
    EXPECT_EQ(mType.FindConstructor(parameters)->Make(std::array{Value(3)}).As<Ptr<Tabby>>()->Legs, 3);
}

TEST_F(Reflection, ReachesOwnAndInheritedMembersWithoutConverting) {
    const Member& legs = *mType.FindData("Legs");
    legs.Set(*mCat, Value(3));
    mType.FindData("Call")->Set(*mCat, Value("mrrp"));
    mType.FindData("Lives")->Set(*mCat, Value(9));

    EXPECT_EQ(mCat->Legs, 3);
    EXPECT_EQ(mCat->mCall, "mrrp");
    EXPECT_EQ(mCat->Lives.Assignments, 1);
    EXPECT_EQ(mType.FindData("Lives")->Get(*mCat).As<int>(), 9);
    EXPECT_EQ(legs.Markers.Find<Price>()->Gold, 7);
    // A double is refused even though 3.0 would fit an int exactly.
    EXPECT_THROW(legs.Set(*mCat, Value(3.0)), TypeError);
    Toy toy;
    // A Toy has no Legs, so the member checks what it is handed before it computes any address.
    EXPECT_THROW(legs.Get(Instance::Of(toy)), TypeError);
}

TEST_F(Reflection, StoredMembersComeBaseFirstWithoutTheTransientOnes) {
    std::vector<std::string> names;
    for (const Member* member : mType.StoredMembers())
        names.push_back(member->Name);
    // Legs comes from Animal. Meals is missing because it is marked Transient, and the method and
    // the event hold no data to store.
    EXPECT_THAT(names, ElementsAre("Legs", "Toys", "Call", "Lives"));
}

TEST_F(Reflection, BuildsContainersOfRecords) {
    const Member& toys = *mType.FindData("Toys");
    Value toy = toys.ValueType->Element->Construct();
    // AsInstance refers to the Toy inside the value, so setting the name changes that toy, which
    // then goes into the list.
    TypeOf<Toy>().FindData("Name")->Set(toy.AsInstance(), Value("yarn"));
    toys.Set(*mCat, toys.ValueType->MakeList({toy}));
    EXPECT_EQ(mCat->Toys.at(0).Name, "yarn");

    const Type& meals = *mType.FindData("Meals")->ValueType;
    // Key 1 occurs twice. The map is refused as a whole, where a plain insertion would silently
    // keep one of the two values.
    EXPECT_THROW(meals.MakeMap({{Value(1), Value(2.0)}, {Value(1), Value(3.0)}}), ArgumentError);
}

TEST_F(Reflection, CallsMethodsAndChecksTheirArguments) {
    const Member& add = *mType.FindMember(MemberKind::Method, "Add");
    // The cat still has its 4 legs, so the sum is 4 + 10 + 100 = 114.
    EXPECT_EQ(add.Invoke(*mCat, std::array{Value(10), Value(100)}).As<int>(), 114);
    EXPECT_THROW(add.Invoke(*mCat, std::array{Value(10)}), ArgumentError);
    EXPECT_THROW(add.Invoke(*mCat, std::array{Value(10), Value("x")}), TypeError);
}

TEST_F(Reflection, AnEventPassesItsArgumentsAndMayOutliveItsObject) {
    const AnyEvent event = mType.FindMember(MemberKind::Event, "Purred")->EventOf(*mCat);
    std::vector<Value> received;
    const ListenerId id = event.AddListener([&](std::vector<Value> rArguments) { received = std::move(rArguments); });
    // Raised on the object itself, not through reflection; the listener still gets each argument
    // wrapped in a Value.
    mCat->Purred.Invoke(2, "loud");
    ASSERT_EQ(received.size(), 2U);
    EXPECT_EQ(received[1].As<std::string>(), "loud");

    // The fixture's pointer to the cat goes first, so removing the listener has to cope with an
    // event whose owner is gone.
    mCat.reset();
    event.RemoveListener(id);
}

} // namespace
} // namespace Orvane
