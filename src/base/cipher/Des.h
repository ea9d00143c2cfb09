// A variant of DES that takes each byte's lowest bit first, so its output is not the standard's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/cipher/DesBits.h"

namespace oblin {

class Des {
public:
    void SetSubKey(const DesBlock& key);
    // The key is the two halves of the text's MD5 digest, XORed.
    void SetSubKey(std::string_view text);

    DesBlock Block(const DesBlock& in, bool encrypt) const;
    // In place. Bytes after the last whole block stay as they are.
    void FullBlock(std::span<char> buffer, bool encrypt) const;

    // A copy, padded with zero bytes to whole blocks, under the key already set.
    std::string EncryptionBuffer(std::string_view bytes) const { return processed(bytes, true); }
    std::string DecryptionBuffer(std::string_view bytes) const { return processed(bytes, false); }

    // These rewrite the file: enciphering pads it, deciphering keeps its size.
    bool EncryptionFile(const std::string& path) const;
    bool DecryptionFile(const std::string& path) const;
    // Leaves the file alone.
    std::optional<std::string> DecryptionFileToBuffer(const std::string& path) const;

    // These set the key first. The enciphered bytes may hold zeros; the deciphered text ends at its first.
    std::string EncryptionString(std::string_view text, std::string_view keyText);
    std::string DecryptionString(std::string_view bytes, std::string_view keyText);

    // The steps it is built of, on arrays of one byte per bit. A byte, and an S-box's output, gives its lowest bit
    // first.
    static des::Bits<64> ByteToBit(const DesBlock& bytes) { return des::unpack(bytes, kOrder); }
    // Up to 64 bits; the rest of the block is zero.
    static DesBlock BitToByte(std::span<const std::uint8_t> bits) { return des::pack(bits, kOrder); }
    // bits ^= other.
    static void Xor(std::span<std::uint8_t> bits, std::span<const std::uint8_t> other) { des::mix(bits, other); }
    // The bits that a table of the standard numbers from 1, such as des::kInitial.
    template <std::size_t count>
    static des::Bits<count> Tranform(std::span<const std::uint8_t> bits, const des::Bits<count>& table) {
        return des::permute(bits, table);
    }
    static void RotateL(std::span<std::uint8_t> bits, std::size_t count) { des::rotateLeft(bits, count); }
    // The eight S-boxes: 48 bits become 32.
    static des::Bits<32> SFunc(const des::Bits<48>& bits) { return des::boxes(bits, kOrder); }
    // What a round mixes into one half from the other under a round key.
    static des::Bits<32> FFunc(std::span<const std::uint8_t, 32> half, const des::Bits<48>& key) {
        return des::cipherFunction(half, key, kOrder);
    }

private:
    static constexpr auto kOrder = des::BitOrder::LowFirst;

    std::string processed(std::string_view bytes, bool encrypt) const;

    des::RoundKeys keys_{};
};

}  // namespace oblin
