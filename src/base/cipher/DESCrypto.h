// Standard single DES on blocks, buffers and files. It reads an old file format; it protects nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/cipher/DesBits.h"

namespace oblin {

class DESCrypto {
public:
    static DesBlock encryptDES(const DesBlock& in, const DesBlock& key);
    static DesBlock decryptDES(const DesBlock& in, const DesBlock& key);

    // ECB; `out` may be `in`. False, with nothing written, unless `in` is one or more whole blocks that fit `out`.
    static bool desEnter(std::string_view in, std::span<char> out, const DesBlock& key, bool encrypt);
    // The same from one file into another.
    static bool desEnterFile(const std::string& inPath, const std::string& outPath, const DesBlock& key, bool encrypt);
    // The CBC-MAC, from a zero start, of two or more whole blocks.
    static std::optional<DesBlock> desMAC(std::string_view data, const DesBlock& key);

    // The steps on their own. Bits are packed highest first, from the start of a block.
    static DesBlock xOR(DesBlock a, const DesBlock& b);
    static des::Bits<64> asciiToBin(const DesBlock& bytes) { return des::unpack(bytes, des::BitOrder::HighFirst); }
    static DesBlock binToAscii(std::span<const std::uint8_t> bits) { return des::pack(bits, des::BitOrder::HighFirst); }
    static std::array<DesBlock, 16> generateSubKey(const DesBlock& key);
    // 48 bits become the 32 of the S-boxes and P.
    static void sReplace(DesBlock& value);
};

}  // namespace oblin
