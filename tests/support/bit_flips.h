// Single-bit damage to a file's bytes, the same flips every run: each flip
// is handed over on its own (the earlier one undone), with its name.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace testing_support {

template <typename Try>
void ForEachBitFlip(const std::vector<char>& good, int count, Try tryFlipped)
{
    std::mt19937 draw(1995);
    std::vector<char> flipped = good;
    for (int i = 0; i < count; ++i) {
        const size_t at = draw() % good.size();
        const int bit = static_cast<int>(draw() % 8);
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
        tryFlipped("bit " + std::to_string(bit) + " of byte " + std::to_string(at), flipped);
        flipped[at] = good[at];
    }
}

}  // namespace testing_support
