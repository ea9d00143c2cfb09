/*
 * Enciphers with nettle's DES; only the separate steps at the end use the bit arrays of DesBits.
 * Blocks, buffers and files all reach `runEcb`, which expects whole blocks, so the callers check
 * sizes first. The MAC chains single-block encryptions.
 */
#include "base/cipher/DESCrypto.h"

#include <nettle/des.h>

#include <algorithm>
#include <functional>

#include "base/File.h"

namespace oblin {
namespace {

void runEcb(const void* in, void* out, std::size_t length, const DesBlock& key, bool encrypt) {
    des_ctx context;
    des_set_key(&context, key.data());  // a weak key is reported, and works all the same
    // One key schedule serves both directions; only the function differs.
    const auto run = encrypt ? des_encrypt : des_decrypt;
    run(&context, length, static_cast<std::uint8_t*>(out), static_cast<const std::uint8_t*>(in));
}

}  // namespace

DesBlock DESCrypto::encryptDES(const DesBlock& in, const DesBlock& key) {
    DesBlock out;
    runEcb(in.data(), out.data(), in.size(), key, true);
    return out;
}

DesBlock DESCrypto::decryptDES(const DesBlock& in, const DesBlock& key) {
    DesBlock out;
    runEcb(in.data(), out.data(), in.size(), key, false);
    return out;
}

bool DESCrypto::desEnter(std::string_view in, std::span<char> out, const DesBlock& key, bool encrypt) {
    if (in.empty() || in.size() % DES_BLOCK_SIZE != 0 || out.size() < in.size()) return false;
    runEcb(in.data(), out.data(), in.size(), key, encrypt);
    return true;
}

bool DESCrypto::desEnterFile(const std::string& inPath, const std::string& outPath, const DesBlock& key, bool encrypt) {
    // Equal paths give nullopt, and so false, before anything is read.
    auto bytes = inPath == outPath ? std::nullopt : readFile(inPath);
    // An empty file skips `desEnter`, which would refuse it, and yields an empty output. The
    // output is replaced only after the cipher has succeeded.
    return bytes && (bytes->empty() || desEnter(*bytes, *bytes, key, encrypt)) && replaceFile(outPath, *bytes);
}

std::optional<DesBlock> DESCrypto::desMAC(std::string_view data, const DesBlock& key) {
    // 8 and 20 bytes are refused, 16 and 24 accepted.
    if (data.size() < 2 * DES_BLOCK_SIZE || data.size() % DES_BLOCK_SIZE != 0) return std::nullopt;
    DesBlock mac{};
    for (DesBlock block; !data.empty(); data.remove_prefix(block.size())) {
        std::copy_n(data.begin(), block.size(), block.begin());
        mac = encryptDES(xOR(mac, block), key);
    }
    return mac;
}

DesBlock DESCrypto::xOR(DesBlock a, const DesBlock& b) {
    std::ranges::transform(a, b, a.begin(), std::bit_xor<std::uint8_t>());
    return a;
}

std::array<DesBlock, 16> DESCrypto::generateSubKey(const DesBlock& key) {
    std::array<DesBlock, 16> packed;
    // The 48 bits of a round key fill six bytes; the last two stay zero.
    std::ranges::transform(des::schedule(asciiToBin(key)), packed.begin(), binToAscii);
    return packed;
}

void DESCrypto::sReplace(DesBlock& value) {
    des::Bits<48> bits;
    // Only the first six bytes count. The 32 resulting bits fill bytes 0 to 3 and the rest become
    // zero.
    std::copy_n(asciiToBin(value).begin(), bits.size(), bits.begin());
    value = binToAscii(des::substitute(bits, des::BitOrder::HighFirst));
}

}  // namespace oblin
