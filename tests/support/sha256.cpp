/*
 * Hashes the bytes in one OpenSSL call, then writes each digest byte as two hex digits,
 * zero-padded, so the text keeps its length.
 */
#include "tests/support/sha256.h"

#include <openssl/sha.h>

#include <cstdio>

namespace testing_support {

std::string Sha256Hex(const void* data, size_t size)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(static_cast<const unsigned char*>(data), size, digest);
    std::string hex;
    char pair[3];
    for (unsigned char byte : digest) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

}  // namespace testing_support
