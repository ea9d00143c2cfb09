// The steps of DES on arrays of one byte per bit, shared by the standard cipher and its variant.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace oblin {

// A block, or a key, whose parity bits play no part.
using DesBlock = std::array<std::uint8_t, 8>;

namespace des {

template <std::size_t count>
using Bits = std::array<std::uint8_t, count>;
using RoundKeys = std::array<Bits<48>, 16>;

// Which bit of a byte, and of an S-box's output, comes first. The standard's is the highest.
enum class BitOrder { HighFirst, LowFirst };

Bits<64> unpack(const DesBlock& bytes, BitOrder order);
// Up to 64 bits; the rest of the block is zero.
DesBlock pack(std::span<const std::uint8_t> bits, BitOrder order);

// The tables of the standard. They number bits from 1.
extern const Bits<64> kInitial;
extern const Bits<64> kFinal;
extern const Bits<48> kExpansion;
extern const Bits<32> kP;
extern const Bits<56> kChoice1;
extern const Bits<48> kChoice2;

// Picks the bits that a table numbers.
template <std::size_t count>
Bits<count> permute(std::span<const std::uint8_t> bits, const Bits<count>& table) {
    Bits<count> result;
    for (std::size_t i = 0; i < count; ++i) result[i] = bits[table[i] - 1u];
    return result;
}
// bits ^= other, bit by bit.
void mix(std::span<std::uint8_t> bits, std::span<const std::uint8_t> other);
void rotateLeft(std::span<std::uint8_t> bits, std::size_t count);

RoundKeys schedule(const Bits<64>& key);
// The eight S-boxes alone.
Bits<32> boxes(const Bits<48>& bits, BitOrder order);
// The S-boxes, then the permutation P.
Bits<32> substitute(const Bits<48>& bits, BitOrder order);
// What a round mixes into one half from the other: expansion, the round key, the S-boxes and P.
Bits<32> cipherFunction(std::span<const std::uint8_t, 32> half, const Bits<48>& key, BitOrder order);
// The sixteen rounds between the outer permutations. Unlike the standard's, the halves are not swapped at the end.
Bits<64> runRounds(const Bits<64>& block, const RoundKeys& keys, bool encrypt, BitOrder order);

}  // namespace des
}  // namespace oblin
