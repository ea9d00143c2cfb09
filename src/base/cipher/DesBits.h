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

RoundKeys schedule(const Bits<64>& key);
// The S-boxes, then the permutation P.
Bits<32> substitute(const Bits<48>& bits, BitOrder order);
// The sixteen rounds between the outer permutations. Unlike the standard's, the halves are not swapped at the end.
Bits<64> runRounds(const Bits<64>& block, const RoundKeys& keys, bool encrypt, BitOrder order);

}  // namespace des
}  // namespace oblin
