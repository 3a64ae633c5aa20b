/*
 * Checks how objects bind their marked methods to events and network opcodes, and how packets
 * become messages. The fixture registers the test types, initializes both managers and only then
 * initializes a shop, because binding relies on all of these. Handlers append to a string on their
 * object, so its content shows which ones ran and in what order.
 */
#include "framework/objects/OrvaneObject.h"

#include "engine/reflect/TypeModule.h"
#include "framework/FrameworkTypes.h"
#include "framework/app/TypeResolveManager.h"
#include "framework/events/EventManager.h"
#include "framework/events/INetMessage.h"
#include "framework/events/MessageHandlerAttribute.h"
#include "framework/events/NetworkEventMananger.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane::Framework {
namespace {

enum Code { Ping = 1, Malformed, GreetingOpcode, NoMessageOpcode, UnknownOpcode };

struct Greeting : INetMessage {
    static void Describe(TypeBuilder<Greeting>& rType) { rType.Field("Text", &Greeting::Text); }
    void Serialize(std::span<std::uint8_t>, int, int&) const override {}
    // Takes the whole buffer it is given, so cutting a packet to its stated size is left to the
    // sender.
    void Deserialize(ByteView rBuffer, int, int&) override { Text = AsText(rBuffer); }

    std::string Text;
};

// The letter x marks handlers that must stay silent: here a private one of the base class and one
// that the derived class registers again without the attribute.
struct Screen : OrvaneObject {
    static void Describe(TypeBuilder<Screen>& rType) {
        rType.Method("Inherited", &Screen::Mark<'i'>, EventAttribute{Ping})
            .Method("BasePrivate", &Screen::Mark<'x'>, EventAttribute{Ping}, NonPublic{})
            .Method("Overridden", &Screen::Mark<'x'>, EventAttribute{Ping});
    }

    template <char Letter>
    void Mark(const EventArg&) {
        Heard += Letter;
    }

    std::string Heard;
};

struct Shop : Screen {
    static void Describe(TypeBuilder<Shop>& rType) {
        // Own handlers run before inherited ones, and private ones count when they belong to the
        // object's own class, so one ping leaves "abi".
        rType.Method("First", &Shop::Mark<'a'>, EventAttribute{Ping})
            .Method("OwnPrivate", &Shop::Mark<'b'>, EventAttribute{Ping}, NonPublic{})
            .Method("Overridden", &Shop::Mark<'x'>)
            .Method("Update", &Shop::Update, EventAttribute{Malformed})
            .Method("OnGreeting", &Shop::OnGreeting, MessageHandlerAttribute{GreetingOpcode, "Objects.Greeting"})
            .Method("OnNoMessage", &Shop::Mark<'x'>, MessageHandlerAttribute{NoMessageOpcode, "Objects.Screen"})
            .Method("OnUnknown", &Shop::Mark<'x'>, MessageHandlerAttribute{UnknownOpcode, "Objects.None"});
    }

    Task<> OnInitialize() override {
        // Pinging from inside the hook proves that the handlers are already bound when it runs.
        EventManager::Instance().Distribute(Ping);
        co_return;
    }

    void OnDispose() override {
        EventManager::Instance().Distribute(Ping);
        // Thrown after the ping, so the test can see that unbinding happens even when disposal
        // fails.
        throw IoError("disposal broke");
    }

    void OnGreeting(const EventArg& rArg) { Heard += rArg.Get<Ptr<Greeting>>(0)->Text; }
};

class ObjectModel : public testing::Test {
protected:
    ObjectModel() {
        RegisterFrameworkTypes();
        TypeModule("Objects", "Objects")
            .Add<Greeting, INetMessage>("Greeting")
            .Add<Screen, OrvaneObject>("Screen")
            .Add<Shop, Screen>("Shop");
        TypeResolveManager::Instance().AddAssembly("Objects");
        EventManager::Instance().Initialize();
        mNetwork.Initialize();
        mShop->Initialize().Result();
    }

    NetworkEventMananger& mNetwork = NetworkEventMananger::Instance();
    Ptr<Shop> mShop = std::make_shared<Shop>();
};

TEST_F(ObjectModel, MarkedHandlersAreLiveFromBeforeOnInitializeUntilAfterAFailedOnDispose) {
    EXPECT_EQ(mShop->Heard, "abi");
    EXPECT_THROW(mShop->Dispose(), IoError);
    EXPECT_EQ(mShop->Heard, "abiabi");
    EventManager::Instance().Distribute(Ping);
    EXPECT_EQ(mShop->Heard, "abiabi");
    EXPECT_FALSE(mNetwork.ContainEvent(GreetingOpcode));
}

TEST_F(ObjectModel, AHandlerWithTheWrongParametersFailsTheSender) {
    // The mismatch surfaces when the event is sent; binding the method in the fixture went through
    // without complaint.
    EXPECT_THROW(EventManager::Instance().Distribute(Malformed), ArgumentError);
}

TEST_F(ObjectModel, APacketIsDecodedForTheObjectThatBoundItsOpcodeLast) {
    const auto later = std::make_shared<Shop>();
    later->Initialize().Result();
    // The second shop's own initialization also sent a ping, so both records are cleared before
    // the packet.
    mShop->Heard = later->Heard = "";
    // Only the first 2 bytes belong to the packet, so "hi" arrives and the rest is ignored. An
    // opcode has a single handler, the one bound last.
    mNetwork.Distribute(GreetingOpcode, 2, ToBytes("hi, and leftovers"));
    EXPECT_EQ(later->Heard, "hi");
    EXPECT_EQ(mShop->Heard, "");
    EXPECT_EQ(Testing::LogCapture::Current().Lines().back(), R"(recv: {"Text":"hi"})");
}

TEST_F(ObjectModel, ABadPacketOrMessageClassNeverReachesTheHandler) {
    // The buffer holds two bytes, so a negative size and one of 3 are both refused before
    // decoding.
    for (const int size : {-1, 3})
        EXPECT_THROW(mNetwork.Distribute(GreetingOpcode, size, ToBytes("hi")), FormatError);
    EXPECT_THROW(mNetwork.Distribute(UnknownOpcode, 0, Bytes()), NullError);
    // A class that exists but is no message is logged, whereas the unknown class name above
    // throws.
    mNetwork.Distribute(NoMessageOpcode, 0, Bytes());
    EXPECT_TRUE(Testing::TookErrors("The Objects.Screen is not IHotfixMessage."));
    // Network opcodes and events are separate: the value of a bound event reaches no handler when
    // it comes as a packet.
    mNetwork.Distribute(Ping, 0, Bytes());
    EXPECT_EQ(mShop->Heard, "abi");
}

} // namespace
} // namespace Orvane::Framework
