/*
 * Tests the wire format in both directions: frames encoded for requests are compared byte by byte,
 * and replies are decoded from frames built by the support helpers. The decoding tests go from
 * single fields and paths to short headers, compression and damaged bytes. Replies are reused
 * between frames in places, so these tests also show that a failed decode leaves nothing behind
 * from the frame before.
 */
#include "net/codec/ProtocolMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/net/Frames.h"

namespace oblin::test {
namespace {

TEST(Codec, RequestsAreByteForByteThoseOfAnotherEncoder) {
    // With no body the frame is the header alone: its first four bytes give the whole length, 18,
    // and 0x27 0x10 is 10000 with the high byte first.
    EXPECT_EQ(ProtocolMgr::encode(10000, {}), (Frame{0, 0, 0, 18, 9, 0, 1, 0, 0x27, 0x10, 0, 0, 0, 0, 0, 0, 0, 0}));

    const std::vector<Body> none;
    const std::vector<Body> two = listOf(std::array{17, 42}, [](int uid) { return Body{{"UID", uid}}; });
    // 300 characters are more than a single byte can count, so a length cut to one byte would show
    // up here.
    const std::string longText(300, 'x');
    // The keys are deliberately not in alphabetical order: they must be written in the order of
    // adding, with S, added later, at the end.
    Body body{{"Z", -1}, {"A", true}, {"E", std::string_view()}, {"L", two}, {"N", none}};
    body.add({{"S", longText}});
    EXPECT_EQ(ProtocolMgr::encode(7, body),
              requestFrame(7, "{'Z':-1,'A':true,'E':'','L':[{'UID':17},{'UID':42}],'N':[],'S':'" + longText + "'}"));
}

TEST(Codec, ConvertingReadersTakeAnyNumberAndStrictOnesOnlyTheirType) {
    // The long is 2^32 + 5, so its low 32 bits give the int 5. -2.9 is cut towards zero to -2, and
    // 1e30 stops at INT_MAX.
    const Frame frame =
        replyFrame(2, "{'i':7,'l':4294967301,'d':-2.9,'huge':1e30,'s':'Li','z':'a\\u0000b','t':true,'n':null,'o':{}}");
    Reply reply;
    ASSERT_TRUE(reply.decode(frame));

    struct Case {
        std::string_view key;
        int asInt;
        double asDouble;
        bool asBool;
        std::string_view asString;
        int strictly;
    };
    // The last two keys are missing ones: "I" differs from "i" in case, and "i.x" tries to enter a
    // number. They give INT_MIN and DBL_MIN, whereas a field that exists but is no number gives 0.
    // Only null and missing fields read as false.
    for (const Case& c : {Case{"i", 7, 7, true, "", 7},
                          {"l", 5, 4294967301., true, "", -1},
                          {"d", -2, -2.9, true, "", -1},
                          {"huge", INT_MAX, 1e30, true, "", -1},
                          {"s", 0, 0, true, "Li", -1},
                          {"z", 0, 0, true, std::string_view("a\0b", 3), -1},
                          {"t", 0, 0, true, "", -1},
                          {"n", 0, 0, false, "", -1},
                          {"o", 0, 0, true, "", -1},
                          {"I", INT_MIN, DBL_MIN, false, "", -1},
                          {"i.x", INT_MIN, DBL_MIN, false, "", -1}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(reply.getIntField(c.key), c.asInt);
        EXPECT_EQ(reply.getDoubleField(c.key), c.asDouble);
        EXPECT_EQ(reply.getBoolField(c.key), c.asBool);
        EXPECT_EQ(reply.getStringField(c.key), c.asString);
        EXPECT_EQ(reply.strictInt(c.key, -1), c.strictly);
    }
}

TEST(Codec, PathsEnterDocumentsAndArraysAndFindTheFirstOfTwoEqualKeys) {
    Frame body = bson("{'U':{'L':[{'ID':1},5,{'ID':3}]},'K':1,'Q':2}");
    // Renames Q in the finished bytes to get two fields called K. Both names are one byte long, so
    // the lengths inside the document stay right.
    std::ranges::replace(body, 'Q', 'K');
    const Frame frame = replyFrame(2, body, 0);
    Reply reply;
    ASSERT_TRUE(reply.decode(frame));

    EXPECT_EQ(reply.getIntField("K"), 1);
    EXPECT_EQ(reply.getIntField("U.L.2.ID"), 3);
    std::vector<int> ids;
    for (const Fields& element : reply.getArrayField("U.L")) ids.push_back(element.getIntField("ID"));
    // The plain 5 in the array still yields an element, one in which no field is found, so the
    // positions of the others do not shift.
    EXPECT_EQ(ids, (std::vector{1, kMissingInt, 3}));
    EXPECT_TRUE(reply.getArrayField("K").empty());
}

TEST(Codec, ABareHeaderIsAnEmptyDocumentAndAShortOneNamesItsField) {
    // 0x13 0x8D is 5005 with the high byte first, but the timestamp is a little-endian double:
    // 0xF0 0x3F at its end makes 1.0.
    const Frame frame{0, 0, 0, 26, 9, 0, 1, 0, 0x13, 0x8D, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0};
    Reply reply;
    ASSERT_TRUE(reply.decode(frame));
    EXPECT_EQ(reply.command(), 5005);
    EXPECT_EQ(reply.timestamp(), 1.0);
    EXPECT_EQ(reply.getIntField("RES"), kMissingInt);

    // Each size stops one byte before the end of the named field: 9 bytes hold only the first of
    // the two command bytes. The same Reply was readable before the loop, and must not remain so.
    for (const auto& [size, end] : std::map<std::size_t, std::string_view>{{0, "too short"},
                                                                           {3, "len"},
                                                                           {4, "stx"},
                                                                           {6, "ver"},
                                                                           {7, "zip"},
                                                                           {9, "cmd"},
                                                                           {13, "seqno"},
                                                                           {21, "timestamp"},
                                                                           {25, "ext"}}) {
        EXPECT_FALSE(reply.decode(FrameView(frame).first(size)));
        EXPECT_TRUE(reply.error().ends_with(end)) << reply.error();
        EXPECT_FALSE(reply.readable());
    }
}

TEST(Codec, OnlyZipFlagOneInflatesAndOnlyUpToTheLimit) {
    // A BSON document with one string under a one-letter key takes 13 bytes besides the text: 4
    // for its length, 1 for the type, 2 for the key, 4 for the string's length and 2 closing
    // zeros.
    const auto documentOf = [](std::size_t size) { return bson("{'S':'" + std::string(size - 13, 'x') + "'}"); };
    const auto textSize = [](const Frame& body, int zipFlag) {
        const Frame frame = replyFrame(2, body, zipFlag);
        Reply reply;
        return reply.decode(frame) ? std::ssize(reply.getStringField("S")) : -1;
    };
    // The limit counts inflated bytes and includes 65536 itself, which leaves 65536 - 13 = 65523
    // characters. One byte more is refused.
    EXPECT_EQ(textSize(deflated(documentOf(65536)), 1), 65523);
    EXPECT_EQ(textSize(deflated(documentOf(65537)), 1), -1);
    EXPECT_EQ(textSize(documentOf(20), 1), -1);
    EXPECT_EQ(textSize(documentOf(20), 2), 7);
}

TEST(Codec, ADamagedDocumentIsRefusedOrReadWithinItsBytes) {
    const Frame sound = bson("{'A':{'L':[{'S':'text','D':1.5}]},'RES':0}");
    Reply reply;
    // Starts at 1 because a frame without any body is a valid empty document.
    for (std::size_t size = 1; size < sound.size(); ++size) {
        EXPECT_FALSE(reply.decode(replyFrame(2, FrameView(sound).first(size), 0))) << size;
    }
    for (std::size_t at = 0; at < sound.size(); ++at) {
        // Some changes, such as another letter within the text, leave a readable document, so
        // either outcome is accepted. What must hold is that a refusal leaves no fields, and that
        // the text never grows past its 4 bytes.
        for (const int byte : {0x00, 0x03, 0x7F, 0xFF}) {
            Frame body = sound;
            body[at] = static_cast<std::uint8_t>(byte);
            const Frame frame = replyFrame(2, body, 0);
            if (!reply.decode(frame)) {
                EXPECT_FALSE(reply.has("A") || reply.has("RES"));
            }
            EXPECT_LE(reply.getStringField("A.L.0.S").size(), 4u);
        }
    }

    // Well-formed nesting can be refused too: 200 documents inside one another are beyond what the
    // decoder takes.
    std::string nested = "1";
    for (int depth = 0; depth < 200; ++depth) nested = "{'':" + nested + "}";
    EXPECT_FALSE(reply.decode(replyFrame(2, nested)));
}

}  // namespace
}  // namespace oblin::test
