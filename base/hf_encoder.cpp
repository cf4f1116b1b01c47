#include "base/hf_encoder.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/hf_format.h"

namespace {

constexpr size_t kBlockSize = 0x10000;

using CodeLengths = std::array<uint8_t, 256>;

void AppendU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Appends bits most significant first; each section starts on a fresh byte
// and its last byte is filled with zero bits when the writer goes.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : m_out(out) {}
    ~BitWriter()
    {
        if (m_count > 0) m_out.push_back(static_cast<uint8_t>(m_bits << (8 - m_count)));
    }
    BitWriter(const BitWriter&) = delete;
    BitWriter& operator=(const BitWriter&) = delete;

    // Codes are at most 23 bits, so the waiting bits never pass 30.
    void Write(uint32_t code, int length)
    {
        m_bits = m_bits << length | (code & ((1u << length) - 1));
        m_count += length;
        while (m_count >= 8) {
            m_count -= 8;
            m_out.push_back(static_cast<uint8_t>(m_bits >> m_count));
        }
    }

private:
    std::vector<uint8_t>& m_out;
    uint32_t m_bits = 0;  // the last m_count bits wait for their byte
    int m_count = 0;
};

// Huffman code lengths of the byte values by their counts. Ties go to the
// older node, so equal data give equal codes. A code d bits long needs a
// block of at least Fibonacci(d + 2) bytes, so codes of a 64 KB block are at
// most 23 bits.
CodeLengths HuffmanLengths(const std::array<uint32_t, 256>& counts)
{
    // The leaves in value order, then the joined nodes in the order joined.
    struct Node {
        uint64_t weight;
        int parent;
    };
    std::vector<Node> nodes;
    std::vector<int> leafOf(256, -1);
    for (int k = 0; k < 256; ++k) {
        if (counts[k] == 0) continue;
        leafOf[k] = static_cast<int>(nodes.size());
        nodes.push_back({counts[k], -1});
    }
    CodeLengths lengths{};
    const int leafCount = static_cast<int>(nodes.size());
    if (leafCount == 1) {
        for (int k = 0; k < 256; ++k)
            if (leafOf[k] >= 0) lengths[k] = 1;
        return lengths;
    }
    if (leafCount == 0) return lengths;
    // Two queues of orphans, each by weight and then by age: the leaves
    // sorted, and the joined nodes, which come out of the joining in that
    // order. The lighter head of the two is the lightest orphan; on equal
    // weights the leaf, which is older.
    std::vector<int> leaves(static_cast<size_t>(leafCount));
    for (int i = 0; i < leafCount; ++i) leaves[i] = i;
    std::stable_sort(leaves.begin(), leaves.end(), [&nodes](int a, int b) { return nodes[a].weight < nodes[b].weight; });
    int nextLeaf = 0;
    int nextJoined = leafCount;
    const auto take = [&]() {
        const bool leaf = nextLeaf < leafCount && (nextJoined == static_cast<int>(nodes.size()) ||
                                                   nodes[leaves[nextLeaf]].weight <= nodes[nextJoined].weight);
        return leaf ? leaves[nextLeaf++] : nextJoined++;
    };
    while (static_cast<int>(nodes.size()) < 2 * leafCount - 1) {
        const int a = take();
        const int b = take();
        const int parent = static_cast<int>(nodes.size());
        nodes.push_back({nodes[a].weight + nodes[b].weight, -1});
        nodes[a].parent = parent;
        nodes[b].parent = parent;
    }
    // A parent comes after its children: depths from the root down.
    std::vector<uint8_t> depth(nodes.size(), 0);
    for (int n = static_cast<int>(nodes.size()) - 2; n >= 0; --n) depth[n] = static_cast<uint8_t>(depth[nodes[n].parent] + 1);
    for (int k = 0; k < 256; ++k)
        if (leafOf[k] >= 0) lengths[k] = depth[leafOf[k]];
    return lengths;
}

// Canonical codes for the lengths: shorter codes first, equal lengths in
// value order.
std::array<uint32_t, 256> CanonicalCodes(const CodeLengths& lengths)
{
    std::array<int, 256> order;
    for (int k = 0; k < 256; ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&lengths](int a, int b) { return lengths[a] < lengths[b]; });
    std::array<uint32_t, 256> codes{};
    uint32_t code = 0;
    int previous = 0;
    for (int k : order) {
        if (lengths[k] == 0) continue;
        if (previous != 0) ++code;
        code <<= lengths[k] - previous;
        previous = lengths[k];
        codes[k] = code;
    }
    return codes;
}

void AppendStoredBlock(std::vector<uint8_t>& out, const uint8_t* data, size_t count)
{
    AppendU32(out, 0);
    AppendU32(out, static_cast<uint32_t>(count));
    out.insert(out.end(), data, data + count);
}

// Appends the block coded, or stored when coding doesn't make it smaller.
void AppendBlock(std::vector<uint8_t>& out, const uint8_t* data, size_t count)
{
    std::array<uint32_t, 256> counts{};
    for (size_t i = 0; i < count; ++i) ++counts[data[i]];
    const CodeLengths lengths = HuffmanLengths(counts);
    uint64_t codeBitCount = 0;
    uint64_t dataBitCount = 0;
    for (int k = 0; k < 256; ++k) {
        codeBitCount += lengths[k];
        dataBitCount += static_cast<uint64_t>(lengths[k]) * counts[k];
    }
    const uint64_t codedSize = kHfCodeLengthCount + (codeBitCount + 7) / 8 + (dataBitCount + 7) / 8;
    if (codedSize >= count) {
        AppendStoredBlock(out, data, count);
        return;
    }
    const std::array<uint32_t, 256> codes = CanonicalCodes(lengths);
    AppendU32(out, static_cast<uint32_t>(dataBitCount));
    AppendU32(out, static_cast<uint32_t>(count));
    out.insert(out.end(), lengths.begin(), lengths.end());
    {
        BitWriter codeBits(out);
        for (int k = 0; k < 256; ++k)
            if (lengths[k] > 0) codeBits.Write(codes[k], lengths[k]);
    }
    BitWriter dataBits(out);
    for (size_t i = 0; i < count; ++i) dataBits.Write(codes[data[i]], lengths[data[i]]);
}

}  // namespace

std::vector<uint8_t> PackHf(const void* data, size_t size)
{
    constexpr size_t kMaxSize = std::numeric_limits<uint32_t>::max();
    const size_t blockCount = std::max<size_t>(1, (size + kBlockSize - 1) / kBlockSize);
    // Stored blocks are the worst case: their size must fit the header.
    if (size > kMaxSize - sizeof(HfFileHeader) - blockCount * sizeof(HfBlock)) return {};

    std::vector<uint8_t> out(sizeof(HfFileHeader), 0);
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (size == 0) AppendStoredBlock(out, bytes, 0);  // at least one block is always read
    for (size_t offset = 0; offset < size; offset += kBlockSize)
        AppendBlock(out, bytes + offset, std::min(kBlockSize, size - offset));

    std::vector<uint8_t> header;
    AppendU32(header, static_cast<uint32_t>(out.size()));
    AppendU32(header, static_cast<uint32_t>(size));
    header.push_back('H');
    header.push_back('F');
    std::copy(header.begin(), header.end(), out.begin());
    return out;
}
