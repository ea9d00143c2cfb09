// What the codec adds to the BSON library: both validate a user-information reply and read the same fields by key.
#include <bson/bson.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "net/codec/ProtocolMgr.h"
#include "support/Figures.h"
#include "support/net/Frames.h"

namespace oblin::test {
namespace {

using Keys = std::vector<const char*>;

/// The keys of one kind of object, by the type of their values.
struct Shape {
    Keys ints;
    Keys doubles;
    Keys texts;
};

// An array inside the user object, with `length` elements that all have the same shape.
struct List {
    const char* key;
    int length;
    Shape element;
};

const Shape kUser{
    {"UID",          "CAMPID", "YUELI", "COIN", "YUANBAO", "REPUTATION", "REPU_LEVEL", "STRENGTH",          "ST_T",
     "MAX_STRENGTH", "x",      "y",     "cjid", "STONE",   "WUHUN",      "LVIP",       "TOTAL_FIGHT_POWER", "PET_RID",
     "TITLE",        "OT",     "OE",    "PET",  "FPET"}};
// Shapes are filled by position, as ints, doubles, then texts; groups left off the end stay empty,
// as for FUNCTIONS.
const List kLists[] = {
    {"FUNCTIONS", 30, {{"id", "status"}}},
    {"ROLELIST",
     1,
     {{"ID",       "SEX",     "LEVEL",   "OCCU",       "MORALE",      "EXPER",    "NEXT_EXPER", "FORCE",
       "STUNT",    "MAGIC",   "LIFE",    "CURR_LIFE",  "LIFE_UP",     "NORMAL_A", "STUNT_A",    "MAGIC_A",
       "NORMAL_D", "STUNT_D", "MAGIC_D", "FATE_VALUE", "FORCE_POWER", "PA"},
      {"ANTI_OB", "OUTBREAK", "TOUGH", "HIT", "DODGE", "RESIST", "PIERCE", "BISHA", "ADDHURT", "DECHURT", "AOBV", "OBV",
       "TOUV", "HITV", "DODV", "RESV", "PIEV", "BSV"},
      {"NAME"}}},
    {"SK", 10, {{"ID", "EH", "POS", "OPEN"}, {"FAT"}}},
};

std::string membersOf(const Shape& shape) {
    std::string json;
    // The length of the text so far serves as the value, which makes the values differ from key to
    // key: in kUser, UID gets 0 and CAMPID gets 8, the length of ",'UID':0". Reading the wrong key
    // therefore changes the sum.
    for (const char* key : shape.ints) json += fmt::format(",'{}':{}", key, json.size());
    // The ".5" makes the value a double. Halves of this size add up exactly in binary, so the two
    // readers' totals can be compared for equality.
    for (const char* key : shape.doubles) json += fmt::format(",'{}':{}.5", key, json.size());
    for (const char* key : shape.texts) json += fmt::format(",'{}':'Wanderer'", key);
    // Drops the leading comma. A shape needs at least one key, since substr(1) throws on an empty
    // string.
    return json.substr(1);
}

Frame userInfoFrame() {
    std::string json = "{'RES':0,'UINFO':{" + membersOf(kUser);
    for (const List& list : kLists) {
        json += fmt::format(",'{}':[", list.key);
        for (int i = 0; i < list.length; ++i) json += (i ? ",{" : "{") + membersOf(list.element) + "}";
        json += "]";
    }
    return replyFrame(2, json + "}}");
}

double sumOf(const Fields& fields, const Shape& shape) {
    double sum = 0;
    for (const char* key : shape.ints) sum += fields.getIntField(key);
    for (const char* key : shape.doubles) sum += fields.getDoubleField(key);
    // Texts count by their length, as strlen does in the library's version, so "Wanderer" adds 8
    // in both.
    for (const char* key : shape.texts) sum += static_cast<double>(fields.getStringField(key).size());
    return sum;
}

double readWithCodec(const Frame& frame) {
    Reply reply;
    // A reply that does not decode adds 0, which leaves this total short of the library's and
    // fails the comparison.
    if (!reply.decode(frame)) return 0;
    const Fields user = reply.at("UINFO");
    double sum = sumOf(user, kUser);
    for (const List& list : kLists) {
        for (const Fields& element : user.getArrayField(list.key)) sum += sumOf(element, list.element);
    }
    return sum;
}

double sumOf(const bson_iter_t& object, const Shape& shape) {
    double sum = 0;
    bson_iter_t value;
    // Each lookup starts again at the object's first field, because bson_iter_find only moves
    // forward and would miss a key that lies before the last one found.
    const auto find = [&](const char* key) {
        return bson_iter_recurse(&object, &value) && bson_iter_find(&value, key);
    };
    for (const char* key : shape.ints) sum += find(key) ? bson_iter_int32(&value) : 0;
    for (const char* key : shape.doubles) sum += find(key) ? bson_iter_double(&value) : 0;
    for (const char* key : shape.texts)
        sum += find(key) ? static_cast<double>(std::strlen(bson_iter_utf8(&value, nullptr))) : 0;
    return sum;
}

double readWithLibrary(const Frame& frame) {
    // The BSON begins after the reply header. bson_init_static borrows these bytes instead of
    // copying them, so the frame must outlive the document.
    const FrameView body = FrameView(frame).subspan(wire::kReplyHeaderSize);
    bson_t document;
    bson_iter_t user;
    // The order matters: the document may be validated and searched only once bson_init_static has
    // set it up.
    if (!bson_init_static(&document, body.data(), body.size()) ||
        !bson_validate(&document, BSON_VALIDATE_NONE, nullptr) || !bson_iter_init_find(&user, &document, "UINFO")) {
        return 0;
    }
    double sum = sumOf(user, kUser);
    for (const List& list : kLists) {
        bson_iter_t array;
        bson_iter_t element;
        // The search for each list starts again from the user object, for the same reason as the
        // search for each key. After the last recursion the iterator stands before the first
        // element, so the loop advances before it reads.
        if (!bson_iter_recurse(&user, &array) || !bson_iter_find(&array, list.key) ||
            !bson_iter_recurse(&array, &element))
            return 0;
        while (bson_iter_next(&element)) sum += sumOf(element, list.element);
    }
    return sum;
}

TEST(Codec, AgainstTheBareLibrary) {
    const Frame frame = userInfoFrame();
    // Fifty reads make one timing. The sum goes out through the reference, which keeps the reads
    // from being dropped as unused work and gives the test something to compare.
    const auto time = [&](double (*read)(const Frame&), double& sum) {
        return bench::milliseconds([&] {
            for (int i = 0; i < 50; ++i) sum += read(frame);
        });
    };

    // Short turns, so that a busy machine slows both alike.
    bench::Samples ratios;
    double ours = 0;
    double bare = 0;
    // Each ratio comes from two neighbouring timings. With 101 of them the median is the 51st, so
    // a few disturbed turns do not decide the figure.
    for (int turn = 0; turn < 101; ++turn) ratios.add(time(readWithCodec, ours) / time(readWithLibrary, bare));
    // Checked before the equality, which would also hold if both readers had failed and returned
    // 0.
    ASSERT_GT(bare, 0);
    ASSERT_EQ(ours, bare);
    bench::report("codec_vs_libbson", ratios.median(), /*limit=*/1.5);
}

}  // namespace
}  // namespace oblin::test
