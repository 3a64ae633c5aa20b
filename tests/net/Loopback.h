#pragma once

#include "engine/net/Sockets.h"

/// The far end of a real connection, worked byte by byte.
namespace Orvane::Testing {

inline const IPEndPoint AnyLoopbackPort{"127.0.0.1", 0};

/// From pairs of hexadecimal digits; blanks are skipped.
Bytes Hex(std::string_view rText);
/// A packet as it travels, built without the code under test.
Bytes Framed(int nOpcode, const Bytes& rBody);
Bytes operator+(Bytes rFirst, const Bytes& rSecond);

Ptr<TcpClient> ConnectTo(const IPEndPoint& rEndPoint);
void Write(TcpClient& rClient, const Bytes& rBytes);
/// Fewer only when the connection ends first.
Bytes Read(TcpClient& rClient, std::size_t nCount);

} // namespace Orvane::Testing
