/*
 * Defines a template for a message with one Value, and a struct for each kind of value sent that
 * way.
 */
#pragma once

#include "net/messages/NetMessage.h"

/// The messages that carry a single value.
namespace Game::Net {

// TMessage has to be the struct that derives from this, because NetMessage casts itself to it.
// That struct inherits Describe, and the type of Value picks the encoder, so the structs below
// need no body.
template <class TMessage, class TValue>
struct CommonMessage : NetMessage<TMessage> {
    TValue Value{};

    static void Describe(auto& rFields) { rFields.Field("Value", &CommonMessage::Value); }
};

struct CommonBool : CommonMessage<CommonBool, bool> {};
struct CommonN8 : CommonMessage<CommonN8, std::uint8_t> {};
struct CommonN16 : CommonMessage<CommonN16, std::int16_t> {};
struct CommonN32 : CommonMessage<CommonN32, std::int32_t> {};
struct CommonN64 : CommonMessage<CommonN64, std::int64_t> {};
struct CommonU8 : CommonMessage<CommonU8, std::uint8_t> {};
struct CommonU16 : CommonMessage<CommonU16, std::uint16_t> {};
struct CommonU32 : CommonMessage<CommonU32, std::uint32_t> {};
struct CommonU64 : CommonMessage<CommonU64, std::uint64_t> {};
struct CommonF32 : CommonMessage<CommonF32, float> {};
struct CommonF64 : CommonMessage<CommonF64, double> {};
struct CommonStr : CommonMessage<CommonStr, std::string> {};

} // namespace Game::Net
