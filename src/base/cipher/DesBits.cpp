/*
 * Works DES out bit by bit, each bit in a byte of its own that must be 0 or 1. `unpack` and `pack`
 * convert blocks, `schedule` derives the sixteen round keys, and `runRounds` feeds them to
 * `cipherFunction` between the outer permutations. The bit order matters only in converting bytes
 * and in reading S-box output; the tables and rounds are the same for both orders. A block must
 * therefore be packed in the order it was unpacked with.
 */
#include "base/cipher/DesBits.h"

#include <algorithm>
#include <functional>

namespace oblin::des {

// clang-format off
constexpr Bits<64> kInitial{
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4, 62, 54, 46, 38, 30, 22, 14, 6,
    64, 56, 48, 40, 32, 24, 16, 8, 57, 49, 41, 33, 25, 17,  9, 1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
// Each group of six takes four bits and the neighbour on either side, wrapping round at the ends,
// so 32 bits become 48.
constexpr Bits<48> kExpansion{
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1};
constexpr Bits<32> kP{
    16, 7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2, 8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25};
// Leaves out 8, 16 and so on to 64, the parity bits. The first 28 entries form one half of the
// key, the last 28 the other.
constexpr Bits<56> kChoice1{
    57, 49, 41, 33, 25, 17,  9, 1, 58, 50, 42, 34, 26, 18, 10, 2, 59, 51, 43, 35, 27, 19, 11, 3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7, 62, 54, 46, 38, 30, 22, 14, 6, 61, 53, 45, 37, 29, 21, 13, 5, 28, 20, 12,  4};
// The first 24 entries draw on the first half only, the last 24 on the second.
constexpr Bits<48> kChoice2{
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
// clang-format on

constexpr Bits<64> kFinal = [] {
    Bits<64> inverse{};
    // `kInitial` starts with 58, so inverse[57] becomes 1: the bit moved from 58 to 1 goes back.
    for (std::uint8_t place = 0; const auto source : kInitial) inverse[source - 1u] = ++place;
    return inverse;
}();

namespace {

// clang-format off
constexpr int kRotations[16]{1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// A row of a box is sixteen hexadecimal digits, its first column leftmost.
constexpr std::uint64_t kBoxes[8][4]{
    {0xE4D12FB83A6C5907, 0x0F74E2D1A6CB9538, 0x41E8D62BFC973A50, 0xFC8249175B3EA06D},
    {0xF18E6B34972DC05A, 0x3D47F28EC01A69B5, 0x0E7BA4D158C6932F, 0xD8A13F42B67C05E9},
    {0xA09E63F51DC7B428, 0xD709346A285ECBF1, 0xD6498F30B12C5AE7, 0x1AD069874FE3B52C},
    {0x7DE3069A1285BC4F, 0xD8B56F03472C1AE9, 0xA690CB7DF13E5284, 0x3F06A1D8945BC72E},
    {0x2C417AB6853FD0E9, 0xEB2C47D150FA3986, 0x421BAD78F9C5630E, 0xB8C71E2D6F09A453},
    {0xC1AF92680D34E75B, 0xAF427C9561DE0B38, 0x9EF528C3704A1DB6, 0x432C95FABE17608D},
    {0x4B2EF08D3C975A61, 0xD0B7491AE35C2F86, 0x14BDC37EAF680592, 0x6BD814A7950FE23C},
    {0xD2846FB1A93E50C7, 0x1FD8A374C56B0E92, 0x7B419CE206ADF358, 0x21E74A8DFC90356B}};
// clang-format on

// The place value of a group's n-th bit.
std::size_t shiftOf(std::size_t index, std::size_t width, BitOrder order) {
    // Index 9 in bytes is the second bit of byte 1: place 6 for HighFirst, 1 for LowFirst.
    return order == BitOrder::HighFirst ? width - 1 - index % width : index % width;
}

}  // namespace

void mix(std::span<std::uint8_t> bits, std::span<const std::uint8_t> other) {
    std::ranges::transform(bits, other, bits.begin(), std::bit_xor<std::uint8_t>());
}

void rotateLeft(std::span<std::uint8_t> bits, std::size_t count) {
    // The remainder keeps the middle iterator in range: 30 places over 28 bits are 2. The span
    // must not be empty.
    std::rotate(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(count % bits.size()), bits.end());
}

Bits<64> unpack(const DesBlock& bytes, BitOrder order) {
    Bits<64> bits;
    for (std::size_t i = 0; i < bits.size(); ++i) bits[i] = bytes[i / 8] >> shiftOf(i, 8, order) & 1;
    return bits;
}

DesBlock pack(std::span<const std::uint8_t> bits, BitOrder order) {
    DesBlock bytes{};
    for (std::size_t i = 0; i < bits.size(); ++i) {
        // `at` throws when more than 64 bits are given, instead of writing past the block.
        bytes.at(i / 8) |= static_cast<std::uint8_t>(bits[i] << shiftOf(i, 8, order));
    }
    return bytes;
}

RoundKeys schedule(const Bits<64>& key) {
    Bits<56> halves = permute(key, kChoice1);
    RoundKeys keys;
    for (std::size_t round = 0; round < keys.size(); ++round) {
        const auto rotation = static_cast<std::size_t>(kRotations[round]);
        // The halves turn separately and keep their position from round to round. The rotations
        // add up to 28, so after the last round both are back where they began.
        rotateLeft(std::span(halves).first(halves.size() / 2), rotation);
        rotateLeft(std::span(halves).last(halves.size() / 2), rotation);
        keys[round] = permute(halves, kChoice2);
    }
    return keys;
}

Bits<32> boxes(const Bits<48>& bits, BitOrder order) {
    Bits<32> result;
    for (std::size_t box = 0; box < std::size(kBoxes); ++box) {
        const auto in = std::span(bits).subspan(box * 6, 6);
        const int column = in[1] << 3 | in[2] << 2 | in[3] << 1 | in[4];
        // The outer two bits choose the row, the inner four the column. In the first box 011011
        // means row 1, column 13, so a shift by 8 brings the digit 5 lowest. Higher digits remain
        // above it, but the loop reads only the low four bits.
        const std::uint64_t digit = kBoxes[box][in[0] << 1 | in[5]] >> (60 - 4 * column);
        for (std::size_t i = 0; i < 4; ++i) result[box * 4 + i] = digit >> shiftOf(i, 4, order) & 1;
    }
    return result;
}

Bits<32> substitute(const Bits<48>& bits, BitOrder order) {
    return permute(boxes(bits, order), kP);
}

Bits<32> cipherFunction(std::span<const std::uint8_t, 32> half, const Bits<48>& key, BitOrder order) {
    // The half must grow to 48 bits before the key can be mixed in; the S-boxes bring it back to
    // 32.
    Bits<48> expanded = permute(half, kExpansion);
    mix(expanded, key);
    return substitute(expanded, order);
}

Bits<64> runRounds(const Bits<64>& block, const RoundKeys& keys, bool encrypt, BitOrder order) {
    Bits<64> bits = permute(block, kInitial);
    // Deciphering is the mirror image: the halves trade roles and the keys run backwards.
    const auto changed = std::span(bits).subspan(encrypt ? 0 : 32, 32);
    // Both spans view `bits`, so the rounds work in place.
    const auto kept = std::span(bits).subspan(encrypt ? 32 : 0, 32);
    for (std::size_t round = 0; round < keys.size(); ++round) {
        mix(changed, cipherFunction(kept.first<32>(), keys[encrypt ? round : keys.size() - 1 - round], order));
        // Swaps after the last round too. The half changed last thus ends up second, which is
        // where deciphering starts, with the last key.
        std::ranges::swap_ranges(changed, kept);
    }
    return permute(bits, kFinal);
}

}  // namespace oblin::des
