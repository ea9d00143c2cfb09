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

private:
    std::string processed(std::string_view bytes, bool encrypt) const;

    des::RoundKeys keys_{};
};

}  // namespace oblin
