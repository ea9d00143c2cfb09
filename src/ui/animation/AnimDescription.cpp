/*
 * Reads an animation description from XML or from a packed binary form into the same structure.
 * The XML path walks elements through SequenceReader, which notes missing attributes and rejects
 * the whole list at its end. The binary path pulls fields in file order through FieldReader, which
 * notes running past the end and has the whole description rejected. Both readers carry on after a
 * failure with empty or zero values, so the result counts only once their flag has been checked.
 */
#include "ui/animation/AnimDescription.h"

#include <tinyxml2.h>

#include <bit>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"

namespace oblin {
namespace {

using tinyxml2::XMLElement;
using Sequence = FrameAnimSequenceInfo;

// Negative numbers become 0; cast directly, -1 would turn into a huge count and lift the limit it
// is meant to set.
unsigned toCount(std::string_view text) {
    return static_cast<unsigned>(std::max(toInt(text), 0));
}
// Keeps only the low byte, so 256 reads as 0.
std::uint8_t toByte(std::string_view text) {
    return static_cast<std::uint8_t>(toInt(text));
}
// Ends at the first zero byte or at length, whichever comes first. Without a zero byte, find()
// gives npos and length decides.
std::string cut(std::string_view text, std::size_t length) {
    return std::string(text.substr(0, std::min(length, text.find('\0'))));
}
// The view points into the XML document, so it must be used or copied while the document lives.
std::string_view attribute(const XMLElement& element, const char* name, std::string_view fallback = {}) {
    const char* value = element.Attribute(name);
    return value ? value : fallback;
}

class SequenceReader {
public:
    explicit SequenceReader(bool skillAttributes) : skillAttributes_(skillAttributes) {}

    // The count is an upper limit: surplus elements are ignored and a shorter list is accepted.
    // The verdict comes after the loop, so one pass logs the missing attributes of all the
    // sequences it reads.
    std::optional<std::vector<Sequence>> readAll(const XMLElement& list, unsigned count) {
        std::vector<Sequence> sequences;
        for (const XMLElement* element = list.FirstChildElement("FrameAnimSequenceInfo");
             element && sequences.size() < count; element = element->NextSiblingElement()) {
            sequences.push_back(readSequence(*element));
        }
        if (!complete_) return std::nullopt;
        return sequences;
    }

private:
    // Returns an empty text so that reading can go on. The flag is never set back, so one gap
    // anywhere rejects the list.
    std::string_view required(const XMLElement& element, const char* name) {
        if (const char* value = element.Attribute(name)) return value;
        logError("{} on line {} lacks the attribute {}", element.Name(), element.GetLineNum(), name);
        complete_ = false;
        return {};
    }

    Sequence readSequence(const XMLElement& element) {
        Sequence info;
        info.frameCount = toCount(required(element, "frameCount"));
        info.frameDelay = toFloat(required(element, "frameDelay"));
        info.repeatTime = toCount(required(element, "repeatTime"));
        info.speed = toFloat(required(element, "speed"));
        info.flipX = toByte(attribute(element, "flipX")) != 0;
        info.flipY = toByte(attribute(element, "flipY")) != 0;
        info.scaleX = toFloat(attribute(element, "scaleX", "1"));
        info.scaleY = toFloat(attribute(element, "scaleY", "1"));
        info.rotation = toFloat(attribute(element, "rotation"));
        info.frameName = cut(required(element, "frameName"), Sequence::kFrameNameLength);
        info.framePostfix = cut(required(element, "framePostfix"), Sequence::kPostfixLength);
        info.seqName = cut(required(element, "seqName"), Sequence::kNameLength);
        if (skillAttributes_) {
            info.skillRepeatTime = toByte(attribute(element, "skillRepeatTime"));
            info.movable = toByte(attribute(element, "movable")) != 0;
        }
        const unsigned count = toCount(attribute(element, "subSeqCount"));
        // With subSeqCount 2 and three SubSequence children, the third is left out.
        for (const XMLElement* child = element.FirstChildElement("SubSequence"); child && info.subSeqs.size() < count;
             child = child->NextSiblingElement("SubSequence")) {
            info.subSeqs.push_back(readSubSequence(*child));
        }
        return info;
    }

    FrmAnmSubSeqInfo readSubSequence(const XMLElement& element) {
        const auto number = [&](const char* name) { return toInt(required(element, name)); };
        FrmAnmSubSeqInfo entry;
        entry.callbackID = number("callbackID");
        entry.startFrame = toByte(required(element, "startFrame"));
        entry.endFrame = toByte(required(element, "endFrame"));
        // Plain animations stop here, so the attributes below are neither required nor logged for
        // them, and those fields keep their defaults.
        if (!skillAttributes_) return entry;
        entry.effect = number("effect");
        entry.x = number("x");
        entry.y = number("y");
        entry.w = number("w");
        entry.h = number("h");
        entry.unitName = cut(required(element, "unitName"), Sequence::kNameLength);
        entry.moveTime = toFloat(attribute(element, "moveTime"));
        entry.startX = number("startX");
        entry.startY = number("startY");
        entry.endX = number("endX");
        entry.endY = number("endY");
        entry.shake = number("shake");
        return entry;
    }

    bool skillAttributes_;
    bool complete_ = true;
};

// Little-endian fields. Past the end they read as zero, and the reader remembers it.
class FieldReader {
public:
    // Holds a view, not a copy: the bytes must outlive the reader.
    explicit FieldReader(std::string_view bytes) : rest_(bytes) {}

    bool overran() const { return overran_; }

    // The first byte is the lowest: 10 27 00 00 in hex gives 0x10 + (0x27 << 8) = 16 + 9984 =
    // 10000. The cast to an unsigned byte stops values from 0x80 up from spreading their sign over
    // the higher bits.
    std::uint32_t word() {
        std::uint32_t value = 0;
        for (int shift = 0; const char byte : take(sizeof value)) {
            value |= std::uint32_t{static_cast<std::uint8_t>(byte)} << shift;
            shift += 8;
        }
        return value;
    }
    float real() { return std::bit_cast<float>(word()); }
    // Takes up a full word, though only its lowest byte decides.
    bool flag() { return static_cast<std::uint8_t>(word()) != 0; }
    // The field is always length + 1 bytes wide, however short its text, so the whole width is
    // consumed to keep the next field aligned.
    std::string text(std::size_t length) { return cut(take(length + 1), length); }

private:
    // Once a read falls short, later ones fail too, even if they would fit; otherwise fields would
    // be picked up from the wrong position. With 6 bytes left, one word leaves 2 and the next
    // yields nothing. Checking the size first also keeps substr() from throwing.
    std::string_view take(std::size_t count) {
        overran_ = overran_ || rest_.size() < count;
        if (overran_) return {};
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    std::string_view rest_;
    bool overran_ = false;
};

// The order of these reads is the file layout and must not change. It differs from the XML reader,
// as repeatTime comes before frameCount here.
Sequence readBinarySequence(FieldReader& fields) {
    Sequence info;
    info.repeatTime = fields.word();
    info.frameCount = fields.word();
    info.frameDelay = fields.real();
    info.speed = fields.real();
    info.seqName = fields.text(Sequence::kNameLength);
    info.frameName = fields.text(Sequence::kFrameNameLength);
    info.framePostfix = fields.text(Sequence::kPostfixLength);
    // The number of entries stands ahead of the flip, scale and rotation fields, while the entries
    // themselves follow after them.
    const std::uint32_t count = fields.word();
    info.flipX = fields.flag();
    info.flipY = fields.flag();
    info.scaleX = fields.real();
    info.scaleY = fields.real();
    info.rotation = fields.real();
    // The overrun test ends the loop early when a damaged count promises far more entries than
    // there are bytes.
    while (info.subSeqs.size() < count && !fields.overran()) {
        FrmAnmSubSeqInfo& entry = info.subSeqs.emplace_back();
        entry.callbackID = static_cast<int>(fields.word());
        entry.startFrame = fields.word();
        entry.endFrame = fields.word();
        entry.trailingValue = fields.word();
    }
    return info;
}

}  // namespace

// Returns nothing only when the root or header is missing. A missing or rejected sequence list
// still yields a description, with sequences unset, so callers have to check that member
// separately.
std::optional<AnimDescription> AnimDescription::fromXML(const tinyxml2::XMLDocument& document, bool skillAttributes) {
    const XMLElement* root = document.RootElement();
    const XMLElement* header = root ? root->FirstChildElement("FramAnimFileHeader") : nullptr;
    if (!header) return std::nullopt;
    const auto number = [root](const char* element, const char* name) -> std::optional<float> {
        const XMLElement* found = root->FirstChildElement(element);
        return found ? std::optional(toFloat(attribute(*found, name))) : std::nullopt;
    };

    AnimDescription description;
    description.sequenceCount = toCount(attribute(*header, "animSequenceCount"));
    description.plistFileName = cut(attribute(*header, "plistFileName"), Sequence::kFrameNameLength);
    description.nameX = number("nameDispOffsetX", "offsetX");
    description.nameY = number("nameDispOffsetY", "offsetY");
    description.barX = number("barDispOffsetX", "offsetX");
    description.barY = number("barDispOffsetY", "offsetY");
    // The second lookup can be dereferenced because the first has shown that the anchor element
    // exists, and number() is empty only for a missing element.
    if (const auto x = number("anchor", "x")) description.anchor = Vec2{*x, *number("anchor", "y")};
    if (const XMLElement* list = root->FirstChildElement("FrameAnimSequence")) {
        description.sequences = SequenceReader(skillAttributes).readAll(*list, description.sequenceCount);
    }
    return description;
}

std::optional<AnimDescription> AnimDescription::fromBinary(std::string_view bytes) {
    FieldReader fields(bytes);
    AnimDescription description;
    // Skipped fields must still be read, since each read moves the position forward.
    fields.word();
    description.sequenceCount = fields.word();
    description.plistFileName = fields.text(Sequence::kFrameNameLength);
    fields.text(Sequence::kFrameNameLength);  // the texture, which the frame list names too
    fields.word();                            // header offset
    fields.word();                            // reserved
    // Set even when the count is 0, so a binary description always has a list, if an empty one.
    auto& sequences = description.sequences.emplace();
    while (sequences.size() < description.sequenceCount && !fields.overran()) {
        sequences.push_back(readBinarySequence(fields));
    }
    // One test at the end also covers the header and a sequence cut off halfway. Extra bytes after
    // the last sequence are ignored.
    if (fields.overran()) return std::nullopt;
    return description;
}

}  // namespace oblin
