/*
 * Defines messages whose Describe lists the fields for NetMessage to write and read. The bytes
 * follow the order in Describe, and no names or tags go with them. Moving, adding or retyping a
 * field there shifts what follows it, so both peers have to change together. The order of the
 * member declarations does not affect the bytes.
 */
#pragma once

#include "net/messages/NetMessage.h"

/// The messages about players: logging in, progress, fights and who is online.
namespace Game::Net {

struct Login : NetMessage<Login> {
    std::string UID;

    static void Describe(auto& rFields) { rFields.Field("UID", &Login::UID); }
};

// PlayerName varies in length, so the fields after it have no fixed offset and can only be read in
// turn. SelectFaction is a plain number here, not the message of that name further down.
struct LoginResp : NetMessage<LoginResp> {
    std::uint8_t ResCode = 0;
    std::uint64_t PlayerID = 0;
    bool Renamed = false;
    std::string PlayerName;
    std::int32_t Level = 0;
    std::uint64_t Exp = 0;
    std::int32_t QiYun = 0;
    std::uint64_t Age = 0;
    std::int32_t SelectFaction = 0;
    std::int32_t HierarchyLv = 0;

    static void Describe(auto& rFields) {
        rFields.Field("ResCode", &LoginResp::ResCode)
            .Field("PlayerID", &LoginResp::PlayerID)
            .Field("Renamed", &LoginResp::Renamed)
            .Field("PlayerName", &LoginResp::PlayerName)
            .Field("Level", &LoginResp::Level)
            .Field("Exp", &LoginResp::Exp)
            .Field("QiYun", &LoginResp::QiYun)
            .Field("Age", &LoginResp::Age)
            .Field("SelectFaction", &LoginResp::SelectFaction)
            .Field("HierarchyLv", &LoginResp::HierarchyLv);
    }
};

struct ChangeName : NetMessage<ChangeName> {
    std::string PlayerName;

    static void Describe(auto& rFields) { rFields.Field("PlayerName", &ChangeName::PlayerName); }
};

// The fields have the types and order they have in LoginResp, but the two lists are separate: a
// change to one does not reach the other.
struct SyncLevel : NetMessage<SyncLevel> {
    std::int32_t Level = 0;
    std::uint64_t Exp = 0;
    std::int32_t QiYun = 0;

    static void Describe(auto& rFields) {
        rFields.Field("Level", &SyncLevel::Level).Field("Exp", &SyncLevel::Exp).Field("QiYun", &SyncLevel::QiYun);
    }
};

struct SyncXiuLianInfo : NetMessage<SyncXiuLianInfo> {
    std::int32_t TotalLingQi = 0;
    std::int32_t ItemID = 0;
    std::int64_t GetTime = 0;
    std::int64_t EndTime = 0;

    static void Describe(auto& rFields) {
        rFields.Field("TotalLingQi", &SyncXiuLianInfo::TotalLingQi)
            .Field("ItemID", &SyncXiuLianInfo::ItemID)
            .Field("GetTime", &SyncXiuLianInfo::GetTime)
            .Field("EndTime", &SyncXiuLianInfo::EndTime);
    }
};

struct HierarchyUp : NetMessage<HierarchyUp> {
    std::int32_t HierarchyID = 0;

    static void Describe(auto& rFields) { rFields.Field("HierarchyID", &HierarchyUp::HierarchyID); }
};

struct SelectFaction : NetMessage<SelectFaction> {
    std::int32_t FactionID = 0;

    static void Describe(auto& rFields) { rFields.Field("FactionID", &SelectFaction::FactionID); }
};

// Both IDs come before both names. Each pair shares a type, so if one peer swapped red and blue in
// its list, the message would still be read without an error, with the players exchanged.
struct FightInfo : NetMessage<FightInfo> {
    std::uint64_t RedPlayerID = 0;
    std::uint64_t BluePlayerID = 0;
    std::string RedPlayerName;
    std::string BluePlayerName;
    std::int32_t Win = 0;

    static void Describe(auto& rFields) {
        rFields.Field("RedPlayerID", &FightInfo::RedPlayerID)
            .Field("BluePlayerID", &FightInfo::BluePlayerID)
            .Field("RedPlayerName", &FightInfo::RedPlayerName)
            .Field("BluePlayerName", &FightInfo::BluePlayerName)
            .Field("Win", &FightInfo::Win);
    }
};

// Also serves as the element of AllOnlinePlayerInfo, so a field added here lengthens each entry of
// that list.
struct OnlinePlayerInfo : NetMessage<OnlinePlayerInfo> {
    std::uint64_t PlayerID = 0;
    std::string PlayerName;

    static void Describe(auto& rFields) {
        rFields.Field("PlayerID", &OnlinePlayerInfo::PlayerID).Field("PlayerName", &OnlinePlayerInfo::PlayerName);
    }
};

// Two players are written as the count 2, then ID, name, ID, name. Reading creates each element,
// but adds to those already present: a message that holds 2 and reads 3 ends up with 5, so read
// into a new one.
struct AllOnlinePlayerInfo : NetMessage<AllOnlinePlayerInfo> {
    std::vector<Orvane::Ptr<OnlinePlayerInfo>> AllPlayer;

    static void Describe(auto& rFields) { rFields.Field("AllPlayer", &AllOnlinePlayerInfo::AllPlayer); }
};

} // namespace Game::Net
