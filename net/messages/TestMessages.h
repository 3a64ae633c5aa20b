/*
 * Defines Test, which mixes numbers, text, a nested message and lists, with T1 and T2 as the
 * nested kinds. The fields follow one another in the order of Describe, so a peer that reads one
 * at the wrong width is off for the ones behind it.
 */
#pragma once

#include "net/messages/NetMessage.h"

/// A message that uses every encoder and every way of nesting, for trying out a peer.
namespace Game::Net {

struct T1 : NetMessage<T1> {
    std::int32_t Value1 = 0;
    float Value2 = 0;
    std::string Value3;

    static void Describe(auto& rFields) {
        rFields.Field("Value1", &T1::Value1).Field("Value2", &T1::Value2).Field("Value3", &T1::Value3);
    }
};

// Starts with the same fields as T1 and adds Value4. Nothing in the bytes tells the two apart, so
// reading one as the other would leave the offset in the wrong place.
struct T2 : NetMessage<T2> {
    std::int32_t Value1 = 0;
    float Value2 = 0;
    std::string Value3;
    std::int32_t Value4 = 0;

    static void Describe(auto& rFields) {
        rFields.Field("Value1", &T2::Value1)
            .Field("Value2", &T2::Value2)
            .Field("Value3", &T2::Value3)
            .Field("Value4", &T2::Value4);
    }
};

struct Test : NetMessage<Test> {
    bool Value0 = false;
    std::uint8_t Value1 = 0;
    std::int16_t Value2 = 0;
    std::int32_t Value3 = 0;
    std::int64_t Value4 = 0;
    std::uint8_t Value5 = 0;
    std::uint16_t Value6 = 0;
    std::uint32_t Value7 = 0;
    std::uint64_t Value8 = 0;
    float Value9 = 0;
    double Value10 = 0;
    std::string Value11;
    // Set from the start because writing dereferences it, so a new Test can be sent as it is.
    Orvane::Ptr<T1> Value12 = std::make_shared<T1>();
    std::vector<Orvane::Ptr<T2>> Value13;
    // A list of plain numbers needs no wrapper message: {7, 9} is written as 2, 7, 9, and an empty
    // list as the count 0.
    std::vector<std::int32_t> Value14;
    std::vector<std::string> Value15;

    static void Describe(auto& rFields) {
        rFields.Field("Value0", &Test::Value0)
            .Field("Value1", &Test::Value1)
            .Field("Value2", &Test::Value2)
            .Field("Value3", &Test::Value3)
            .Field("Value4", &Test::Value4)
            .Field("Value5", &Test::Value5)
            .Field("Value6", &Test::Value6)
            .Field("Value7", &Test::Value7)
            .Field("Value8", &Test::Value8)
            .Field("Value9", &Test::Value9)
            .Field("Value10", &Test::Value10)
            .Field("Value11", &Test::Value11)
            .Field("Value12", &Test::Value12)
            .Field("Value13", &Test::Value13)
            .Field("Value14", &Test::Value14)
            .Field("Value15", &Test::Value15);
    }
};

} // namespace Game::Net
