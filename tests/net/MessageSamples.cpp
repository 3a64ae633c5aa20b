/*
 * Holds the table that ties each message type to a JSON form and to the exact bytes of its body,
 * and builds messages from it through the type registry. Tests make a message from the JSON,
 * serialize it and compare with the bytes, or go the other way and compare the JSON text.
 */
#include "tests/net/MessageSamples.h"

#include "core/json/JsonParser.h"
#include "engine/reflect/TypeRegistry.h"

namespace Orvane::Testing {
namespace {

// Looks the type up by its registered name and lets the JSON reader fill an instance, so a new
// sample needs no code of its own.
Ptr<Framework::INetMessage> FromJson(const std::string& rTypeName, const std::string& rJson) {
    const Type& type = Deref(TypeRegistry::Find("Game.Net." + rTypeName));
    return Core::JsonParser::Parse(rJson)->ToObject(type).As<Ptr<Framework::INetMessage>>();
}

} // namespace

Ptr<Framework::INetMessage> MessageSample::Filled() const {
    return FromJson(TypeName, Json);
}

// The JSON names no field, so each member keeps its default until the caller deserializes into the
// message.
Ptr<Framework::INetMessage> MessageSample::Empty() const {
    return FromJson(TypeName, "{}");
}

// The order matters: the client tests use a sample's position as its opcode and rely on 0 being
// CommonBool and 3 being CommonN32. A new sample therefore belongs at the end.
const std::vector<MessageSample>& MessageSamples() {
    // Numbers are big-endian. A text is its length in UTF-8 bytes and then those bytes, so "né"
    // has length 3; a list is its count and then its elements; a nested message follows without
    // any prefix. Unsigned samples such as 4294967294 lie above the signed range, which exposes a
    // reader that treats them as signed. Blanks in the bytes are only for the eye.
    static const std::vector<MessageSample> samples = {
        {"CommonBool", R"({"Value":true})", "01"},
        {"CommonN8", R"({"Value":200})", "c8"},
        {"CommonN16", R"({"Value":-2})", "fffe"},
        {"CommonN32", R"({"Value":-2})", "fffffffe"},
        {"CommonN64", R"({"Value":-2})", "fffffffffffffffe"},
        {"CommonU8", R"({"Value":255})", "ff"},
        {"CommonU16", R"({"Value":65534})", "fffe"},
        {"CommonU32", R"({"Value":4294967294})", "fffffffe"},
        {"CommonU64", R"({"Value":18446744073709551614})", "fffffffffffffffe"},
        {"CommonF32", R"({"Value":1})", "3f800000"},
        {"CommonF64", R"({"Value":1})", "3ff0000000000000"},
        {"CommonStr", R"({"Value":"né"})", "00000003 6ec3a9"},
        {"Login", R"({"UID":"abc"})", "00000003 616263"},
        {"LoginResp",
         R"({"ResCode":1,"PlayerID":2,"Renamed":false,"PlayerName":"a","Level":3,"Exp":4,"QiYun":5,"Age":6,
             "SelectFaction":7,"HierarchyLv":8})",
         "01 0000000000000002 00 0000000161 00000003 0000000000000004 00000005 0000000000000006 00000007 00000008"},
        {"ChangeName", R"({"PlayerName":"b"})", "00000001 62"},
        {"SyncLevel", R"({"Level":1,"Exp":2,"QiYun":3})", "00000001 0000000000000002 00000003"},
        {"SyncXiuLianInfo", R"({"TotalLingQi":1,"ItemID":2,"GetTime":3,"EndTime":-1})",
         "00000001 00000002 0000000000000003 ffffffffffffffff"},
        {"HierarchyUp", R"({"HierarchyID":258})", "00000102"},
        {"SelectFaction", R"({"FactionID":3})", "00000003"},
        {"FightInfo", R"({"RedPlayerID":1,"BluePlayerID":2,"RedPlayerName":"a","BluePlayerName":"","Win":3})",
         "0000000000000001 0000000000000002 0000000161 00000000 00000003"},
        {"OnlinePlayerInfo", R"({"PlayerID":1,"PlayerName":"a"})", "0000000000000001 0000000161"},
        {"AllOnlinePlayerInfo", R"({"AllPlayer":[{"PlayerID":1,"PlayerName":"a"},{"PlayerID":2,"PlayerName":"b"}]})",
         "00000002 0000000000000001 0000000161 0000000000000002 0000000162"},
        {"T1", R"({"Value1":1,"Value2":2,"Value3":"a"})", "00000001 40000000 0000000161"},
        {"T2", R"({"Value1":1,"Value2":2,"Value3":"a","Value4":4})", "00000001 40000000 0000000161 00000004"},
        {"Test",
         R"({"Value0":true,"Value1":2,"Value2":3,"Value3":4,"Value4":5,"Value5":6,"Value6":7,"Value7":8,"Value8":9,
             "Value9":-2,"Value10":0.5,"Value11":"a","Value12":{"Value1":10},"Value13":[{"Value4":11}],
             "Value14":[12,13],"Value15":["b",""]})",
         "01 02 0003 00000004 0000000000000005 06 0007 00000008 0000000000000009 c0000000 3fe0000000000000 0000000161"
         "0000000a 00000000 00000000  00000001 00000000 00000000 00000000 0000000b  00000002 0000000c 0000000d"
         "00000002 0000000162 00000000"},
    };
    return samples;
}

// Gives messages a form that can be compared field by field without an equality operator on each
// type.
std::string JsonOf(const Framework::INetMessage& rMessage) {
    return Core::JsonParser::ToJsonNode(rMessage)->ToString();
}

} // namespace Orvane::Testing
