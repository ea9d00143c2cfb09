/*
 * Checks DESCrypto, Des and Base64 against published vectors and answers worked out by hand.
 * DESCrypto comes first and then serves as the measure for the rounds in `des`. Des orders its
 * bits differently and gives other results, so it has its own known answers besides its round
 * trips through texts and files. The helpers write a block as one 64-bit number whose highest byte
 * comes first.
 */
#include <gtest/gtest.h>

#include "base/File.h"
#include "base/cipher/Base64.h"
#include "base/cipher/DESCrypto.h"
#include "base/cipher/Des.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {
namespace {

DesBlock block(std::uint64_t value) {
    DesBlock bytes;
    // The shift is lowered before it is used, so it runs from 56 down to 0: 0x0123456789abcdef
    // becomes the bytes 01, 23 and so on to ef.
    for (int shift = 64; std::uint8_t & byte : bytes) byte = static_cast<std::uint8_t>(value >> (shift -= 8));
    return bytes;
}

std::string bytesOf(std::initializer_list<std::uint64_t> blocks) {
    std::string bytes;
    for (const std::uint64_t value : blocks) std::ranges::copy(block(value), std::back_inserter(bytes));
    return bytes;
}

// The ECB example of FIPS 81.
const DesBlock kKey = block(0x0123456789abcdef);
// These are 24 characters, three whole blocks, so no padding comes into play.
const std::string kPlain = "Now is the time for all ";
const std::string kCiphered = bytesOf({0x3fa40e8a984d4815, 0x6a271787ab8883f9, 0x893d51ec4b563b53});

TEST(DESCrypto, GivesThePublishedVectors) {
    std::string bytes = kPlain;
    // Input and output are the same string, which shows that a text can be changed in place.
    ASSERT_TRUE(DESCrypto::desEnter(bytes, bytes, kKey, true));
    EXPECT_EQ(bytes, kCiphered);
    ASSERT_TRUE(DESCrypto::desEnter(bytes, bytes, kKey, false));
    EXPECT_EQ(bytes, kPlain);
    // A weak key, whose parity is wrong too.
    EXPECT_EQ(DESCrypto::decryptDES(block(0x8ca64de9c1b123a7), {}), DesBlock{});
    // The example of FIPS 113.
    EXPECT_EQ(DESCrypto::desMAC(std::string("7654321 Now is the time for \0\0\0\0", 32), kKey),
              block(0xf1d30f6849312ca4));
}

TEST(DESCrypto, RefusesPartBlocksAndWritesNothing) {
    std::string out(16, '.');
    // 0 is empty, 12 is a block and a half, and 24 is whole but does not fit the 16 bytes of
    // `out`.
    for (const std::size_t length : {0u, 12u, 24u}) {
        EXPECT_FALSE(DESCrypto::desEnter(kPlain.substr(0, length), out, kKey, true)) << length;
    }
    EXPECT_EQ(out, std::string(16, '.'));
    // A single block is refused for the MAC although it is whole; the 20 bytes below are refused
    // as two and a half blocks.
    EXPECT_FALSE(DESCrypto::desMAC(kPlain.substr(0, 8), kKey));
    EXPECT_FALSE(DESCrypto::desMAC(kPlain.substr(0, 20), kKey));

    const TempFolder folder;
    const std::string whole = folder.write("whole", kPlain);
    // Unlike a string, a file cannot be its own output. The refusal has to leave it as it was,
    // since it is read again below.
    EXPECT_FALSE(DESCrypto::desEnterFile(whole, whole, kKey, true));
    // Nine bytes are one block and a part. The output file must not even be created.
    EXPECT_FALSE(DESCrypto::desEnterFile(folder.write("part", "123456789"), folder / "out", kKey, true));
    EXPECT_FALSE(fileExists(folder / "out"));
    EXPECT_TRUE(DESCrypto::desEnterFile(whole, folder / "out", kKey, true));
    EXPECT_EQ(readFile(folder / "out"), kCiphered);
}

TEST(DESCrypto, TheStepsGiveTheTextbooksFirstRound) {
    // The 48 bits of a subkey fill the first six bytes of a block, and the last two stay zero.
    EXPECT_EQ(DESCrypto::generateSubKey(block(0x133457799bbcdff1))[0], block(0x1b02effc70720000));
    DesBlock value = block(0x6117ba8665270000);
    // This step covers the S boxes and the permutation after them: 6117ba866527 becomes 5c82b597
    // in the boxes and then 234aa9bb.
    DESCrypto::sReplace(value);
    EXPECT_EQ(value, block(0x234aa9bb00000000));
}

// Enough blocks to reach every entry of every table.
TEST(DesBits, TheRoundsAreTheStandardsButForItsLastSwap) {
    DesBlock key = kKey;
    DesBlock plain{};
    for (int i = 0; i < 100; ++i) {
        const DesBlock expected = DESCrypto::encryptDES(plain, key);
        auto bits = des::runRounds(DESCrypto::asciiToBin(plain), des::schedule(DESCrypto::asciiToBin(key)), true,
                                   des::BitOrder::HighFirst);
        // After the final permutation, the two halves lie in alternate bits.
        for (std::size_t bit = 0; bit < bits.size(); bit += 2) std::swap(bits[bit], bits[bit + 1]);
        ASSERT_EQ(DESCrypto::binToAscii(bits), expected) << i;
        // The result supplies the next key and the next plain text, so the hundred passes work on
        // changing data without a stored list.
        key = DESCrypto::xOR(key, expected);
        plain = expected;
    }
}

TEST(Des, TextsComeBackWholeAndOnlyUnderTheirKey) {
    Des des;
    bool sawZeroByte = false;
    // The text grows from 0 to 59 characters, so every padding length from 0 to 7 occurs.
    for (std::string text; text.size() < 60; text += static_cast<char>('A' + text.size())) {
        const std::string bytes = des.EncryptionString(text, "key " + text);
        // Ciphered bytes can contain a zero, so they must be handled by length and not as a C
        // string. The flag proves that the case came up.
        sawZeroByte = sawZeroByte || bytes.find('\0') != std::string::npos;
        // Sizes are rounded up to whole blocks: 9 characters give (9 + 7) / 8 * 8 = 16 bytes, 8
        // give 8 and none give none.
        EXPECT_EQ(bytes.size(), (text.size() + 7) / 8 * 8);
        EXPECT_EQ(des.DecryptionString(bytes, "key " + text), text);
    }
    EXPECT_TRUE(sawZeroByte);
    EXPECT_NE(des.EncryptionString(kPlain, "one"), des.EncryptionString(kPlain, "two"));

    // The digest of "abc" is 900150983cd24fb0 d6963f7d28e17f72.
    const std::string underText = des.EncryptionString(kPlain, "abc");
    // A key text becomes a key by joining the two halves of its MD5 digest with XOR. Setting that
    // key by hand has to give the same bytes.
    des.SetSubKey(block(0x900150983cd24fb0 ^ 0xd6963f7d28e17f72));
    EXPECT_EQ(des.EncryptionBuffer(kPlain), underText);
}

TEST(Des, FilesAreRewrittenInPlace) {
    const TempFolder folder;
    const std::string path = folder.write("file", "123456789");
    const std::string padded = "123456789" + std::string(7, '\0');
    Des des;
    des.SetSubKey(kKey);
    ASSERT_TRUE(des.EncryptionFile(path));
    EXPECT_NE(readFile(path), padded);
    // Files keep their padding, unlike texts: nine bytes come back as sixteen, with seven zeros at
    // the end.
    EXPECT_EQ(des.DecryptionFileToBuffer(path), padded);
    ASSERT_TRUE(des.DecryptionFile(path));
    EXPECT_EQ(readFile(path), padded);
    EXPECT_FALSE(des.EncryptionFile(folder / "absent"));
}

// Worked out apart from the code, from the standard's tables in the variant's bit order.
TEST(Des, ItsStepsGiveTheirKnownAnswers) {
    const auto bitsOf = [](std::uint64_t value) { return Des::ByteToBit(block(value)); };
    const auto hex = [](std::span<const std::uint8_t> bits) {
        std::uint64_t value = 0;
        for (const std::uint8_t byte : Des::BitToByte(bits)) value = value << 8 | byte;
        // BitToByte gives eight bytes however few bits it gets, so 8 bits lie at the top and have
        // to come down by 56.
        return value >> (64 - bits.size());
    };
    // Bits count from the lowest of each byte: 0x01 in byte 0 is bit 0, and 0x80 in byte 1 is bit
    // 8 + 7 = 15.
    const des::Bits<64> low = bitsOf(0x0180000000000000);
    EXPECT_EQ(low[0], 1);
    EXPECT_EQ(low[15], 1);
    EXPECT_EQ(std::count(low.begin(), low.end(), 1), 2);
    EXPECT_EQ(Des::BitToByte(low), block(0x0180000000000000));

    des::Bits<8> rotated{1, 1, 1, 1, 0, 0, 0, 0};
    Des::RotateL(rotated, 1);
    // The row is now 1,1,1,0,0,0,0,1, and its bits 0, 1, 2 and 7 make 0x87.
    EXPECT_EQ(hex(rotated), 0x87u);
    des::Bits<8> mixed{1, 1, 0, 0, 1, 1, 0, 0};
    Des::Xor(mixed, rotated);
    // The rows differ at bits 2, 4, 5 and 7: 4 + 16 + 32 + 128 = 0xb4.
    EXPECT_EQ(hex(mixed), 0xb4u);
    // Input bit 0 comes out at index 39, the top bit of byte 4.
    EXPECT_EQ(hex(Des::Tranform(bitsOf(0x0100000000000000), des::kInitial)), 0x0000000080000000u);

    const auto bits48 = [&](std::uint64_t value) {
        des::Bits<48> bits;
        // The shift by 16 moves the 48 bits into the first six bytes, which are the ones copied.
        std::copy_n(bitsOf(value << 16).begin(), bits.size(), bits.begin());
        return bits;
    };
    // Zeros and ones select the first and the last entry of each box. Boxes 1 and 2 begin with 14
    // and 15, which show as 0xfe because the earlier box fills the low half of the byte.
    const std::pair<std::uint64_t, std::uint64_t> boxes[] = {{0, 0xfe7ac2d4}, {0xffffffffffff, 0x9decd3bc}};
    for (const auto& [in, out] : boxes) EXPECT_EQ(hex(Des::SFunc(bits48(in))), out) << std::hex << in;
    const des::Bits<64> half = bitsOf(0xf0aaf0aa00000000);
    EXPECT_EQ(hex(Des::FFunc(std::span(half).first<32>(), bits48(0x1b02effc7072))), 0x0dcb09f0u);

    Des des;
    des.SetSubKey(kKey);
    // This is "Now is t", the first block of kPlain. DESCrypto gives 3fa40e8a984d4815 for it under
    // the same key, so data ciphered by one class cannot be read by the other.
    EXPECT_EQ(des.Block(block(0x4e6f772069732074), true), block(0x4423cffd32b387f3));
    EXPECT_EQ(des.Block(block(0x4423cffd32b387f3), false), block(0x4e6f772069732074));
}

TEST(Base64, GivesThePublishedVectorsAndStopsAtAStranger) {
    // The last vector needs both "+" and "/", and its length is given so that the zero byte is not
    // lost.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xfb\xff\0", 3}, "+/8A"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(encodeData(bytes), text);
        EXPECT_EQ(decodeData(text), bytes);
    }
    // What comes before the stranger counts as far as it fills whole bytes: "Ym" has 12 bits and
    // gives one byte, "YmF" has 18 and gives two, and a lone "Y" has 6 and gives none.
    EXPECT_EQ(decodeData("Zm9vYm*Fy"), "foob");
    EXPECT_EQ(decodeData("Zm9vYmF y"), "fooba");
    EXPECT_EQ(decodeData("Zm9vY"), "foo");
}

}  // namespace
}  // namespace oblin::test
