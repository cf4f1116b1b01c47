// Writes the "HF" compressed format (see hf_format.h) for the data generator
// and the tests: the data in blocks of 64 KB, each coded with its own Huffman
// code, or stored when coding doesn't make it smaller. The output depends on
// the data only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The packed image of size bytes of data; empty when the data are too large
// for the format's 32-bit sizes.
std::vector<uint8_t> PackHf(const void* data, size_t size);
