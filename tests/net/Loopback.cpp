/*
 * Turns hexadecimal text into bytes, frames them as packets by hand and moves them through a raw
 * socket, running frames while an operation is pending.
 */
#include "tests/net/Loopback.h"

#include "tests/support/Frames.h"

namespace Orvane::Testing {

Bytes Hex(std::string_view rText) {
    std::string digits(rText);
    std::erase(digits, ' ');
    Bytes bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    return bytes;
}

Bytes Framed(int nOpcode, const Bytes& rBody) {
    // Opcode and body length are big-endian with 4 bytes each, then comes one zero byte: opcode 1
    // with a 5-byte body starts 00000001 00000005 00.
    return Hex(fmt::format("{0:08x} {1:08x} 00", nOpcode, rBody.size())) + rBody;
}

Bytes operator+(Bytes rFirst, const Bytes& rSecond) {
    rFirst.insert(rFirst.end(), rSecond.begin(), rSecond.end());
    return rFirst;
}

Ptr<TcpClient> ConnectTo(const IPEndPoint& rEndPoint) {
    const Ptr<TcpClient> client = Sockets::NewClient();
    FinishInRealTime(client->ConnectAsync(rEndPoint));
    return client;
}

void Write(TcpClient& rClient, const Bytes& rBytes) {
    const Task<> written = rClient.WriteAsync(rBytes);
    written.IsDone() ? written.Result() : FinishInRealTime(written);
}

Bytes Read(TcpClient& rClient, std::size_t nCount) {
    Bytes bytes(nCount);
    std::size_t done = 0;
    // The initial 1 only lets the loop start. A read of 0 bytes means that the connection has
    // ended, and the buffer is then cut to what arrived.
    for (int count = 1; count > 0 && done < nCount; done += count) {
        const Task<int> read = rClient.ReadAsync(std::span(bytes).subspan(done));
        RunFrames();
        count = read.IsDone() ? read.Result() : FinishInRealTime(read);
    }
    bytes.resize(done);
    return bytes;
}

} // namespace Orvane::Testing
