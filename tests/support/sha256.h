// SHA-256 of a byte string, as 64 lower-case hex digits, for golden tests.
#pragma once

#include <cstddef>
#include <string>

namespace testing_support {

std::string Sha256Hex(const void* data, size_t size);

}  // namespace testing_support
