/*
 * Numbers the kinds of packet. The number is sent along with the body, and GameNetwork finds a
 * waiting call by the number of the packet that comes in. Both directions share one run from 1 to
 * 23 without repeats, and both peers must agree on it, so a new message needs a fresh number.
 */
#pragma once

/// C2S marks a request from the client, S2C a message from the server.
namespace Game::Net::NetOpcode {

inline constexpr int C2S_LOGIN = 1;
inline constexpr int S2C_LOGIN_RESP = 2;
inline constexpr int C2S_CHANGE_NAME = 3;
inline constexpr int S2C_CHANGE_NAME_RESP = 4;
// Two requests stand in a row here, so a response is not always its request's number plus one.
inline constexpr int C2S_XIULIAN_INFO = 5;
inline constexpr int C2S_START_XIULIAN = 6;
inline constexpr int S2C_SYNC_XIULIAN_INFO = 7;
inline constexpr int C2S_GET_XIULIAN_EXP = 8;
inline constexpr int C2S_LEVEL_UP = 9;
inline constexpr int S2C_SYNC_LEVEL = 10;
inline constexpr int S2C_SYNC_AGE = 11;
inline constexpr int C2S_GET_SERVER_TIME = 12;
inline constexpr int S2C_SYNC_SERVER_TIME = 13;
inline constexpr int C2S_HIERARCHY_UP = 14;
inline constexpr int S2C_HIERARCHY_UP_RESP = 15;
inline constexpr int C2S_SELECTFACTION = 16;
inline constexpr int S2C_SELECTFACTION_RESP = 17;
inline constexpr int C2S_ATK_PLAYER = 18;
inline constexpr int S2C_ATK_PLAYER_RESP = 19;
inline constexpr int C2S_GET_ALL_ONLINE_PLAYER = 20;
inline constexpr int S2C_GET_ALL_ONLINE_PLAYER_RESP = 21;
inline constexpr int C2S_TEST = 22;
inline constexpr int S2C_TEST_RESP = 23;

} // namespace Game::Net::NetOpcode
