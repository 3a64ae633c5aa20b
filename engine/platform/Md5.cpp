/*
 * Hashes bytes in one call to OpenSSL, with MD5 or a digest chosen by name, and throws when the
 * library cannot provide it.
 */
#include "engine/platform/Md5.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Orvane {

Md5Digest Md5(ByteView rBytes) {
    Md5Digest digest{};
    if (EVP_Digest(rBytes.data(), rBytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw InvalidOperationError("This system's crypto library offers no MD5");
    return digest;
}

std::string Md5Text(ByteView rBytes) {
    // Two digits a byte, with leading zeros kept: 0x0a gives "0a".
    return fmt::format("{0:02x}", fmt::join(Md5(rBytes), ""));
}

Bytes DigestByName(const std::string& rName, ByteView rBytes) {
    // Room for the library's longest digest, cut afterwards to the length it reports.
    Bytes digest(EVP_MAX_MD_SIZE);
    std::size_t length = 0;
    if (EVP_Q_digest(nullptr, rName.c_str(), nullptr, rBytes.data(), rBytes.size(), digest.data(), &length) != 1)
        throw ArgumentError("There is no digest named {0}", rName);
    digest.resize(length);
    return digest;
}

} // namespace Orvane
