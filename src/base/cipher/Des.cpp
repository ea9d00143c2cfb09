/*
 * Applies the low-bit-first cipher to blocks, buffers, strings and files. `SetSubKey` expands a
 * key into `keys_`, which the later calls read, so it must come first. Buffers and files pass
 * through `processed`, which pads a copy and lets `FullBlock` handle each block on its own.
 */
#include "base/cipher/Des.h"

#include <algorithm>

#include "base/File.h"
#include "base/cipher/Md5.h"

namespace oblin {
namespace {

constexpr std::size_t kBlockSize = sizeof(DesBlock);

}  // namespace

void Des::SetSubKey(const DesBlock& key) {
    keys_ = des::schedule(ByteToBit(key));
}

void Des::SetSubKey(std::string_view text) {
    const std::string digest = md5Hex(text);
    DesBlock key{};
    for (std::size_t i = 0; i < digest.size() / 2; ++i) {
        // Digest bytes 0 and 8 both land in key[0], 1 and 9 in key[1], and so on.
        key[i % kBlockSize] ^= static_cast<std::uint8_t>(std::stoi(digest.substr(2 * i, 2), nullptr, 16));
    }
    SetSubKey(key);
}

DesBlock Des::Block(const DesBlock& in, bool encrypt) const {
    return BitToByte(des::runRounds(ByteToBit(in), keys_, encrypt, kOrder));
}

void Des::FullBlock(std::span<char> buffer, bool encrypt) const {
    for (DesBlock block; buffer.size() >= kBlockSize; buffer = buffer.subspan(kBlockSize)) {
        std::copy_n(buffer.begin(), kBlockSize, block.begin());
        std::ranges::copy(Block(block, encrypt), buffer.begin());
    }
}

std::string Des::processed(std::string_view bytes, bool encrypt) const {
    std::string padded(bytes);
    // Rounds up to whole blocks: 13 bytes become 16, while 16 and 0 stay.
    padded.resize((bytes.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    FullBlock(padded, encrypt);
    return padded;
}

bool Des::EncryptionFile(const std::string& path) const {
    const auto bytes = readFile(path);
    // The length before padding is not stored, so deciphering cannot restore it.
    return bytes && replaceFile(path, EncryptionBuffer(*bytes));
}

bool Des::DecryptionFile(const std::string& path) const {
    const auto bytes = readFile(path);
    return bytes && replaceFile(path, DecryptionBuffer(*bytes).substr(0, bytes->size()));
}

std::optional<std::string> Des::DecryptionFileToBuffer(const std::string& path) const {
    const auto bytes = readFile(path);
    // Unlike `DecryptionFile`, this keeps the size rounded up to whole blocks.
    return bytes ? std::optional(DecryptionBuffer(*bytes)) : std::nullopt;
}

std::string Des::EncryptionString(std::string_view text, std::string_view keyText) {
    SetSubKey(keyText);
    return EncryptionBuffer(text);
}

std::string Des::DecryptionString(std::string_view bytes, std::string_view keyText) {
    SetSubKey(keyText);
    const std::string text = DecryptionBuffer(bytes);
    // Drops the zero padding; without a zero byte, npos keeps the whole text.
    return text.substr(0, text.find('\0'));
}

}  // namespace oblin
