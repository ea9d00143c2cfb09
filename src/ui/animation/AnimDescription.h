// The description of an animation package as plain records, read from its XML or its binary form.
#pragma once

#include <optional>
#include <string_view>

#include "base/Geometry.h"
#include "ui/animation/FrameAnimSequenceInfo.h"

namespace tinyxml2 {
class XMLDocument;
}

namespace oblin {

struct AnimDescription {
    unsigned sequenceCount = 0;
    std::string plistFileName;
    std::optional<float> nameX, nameY, barX, barY;
    std::optional<Vec2> anchor;
    // Absent when the list is missing or a sequence lacks a required attribute.
    std::optional<std::vector<FrameAnimSequenceInfo>> sequences;

    // Nothing without a root or a header.
    static std::optional<AnimDescription> fromXML(const tinyxml2::XMLDocument& document, bool skillAttributes);
    // Nothing when a record passes the end of the bytes.
    static std::optional<AnimDescription> fromBinary(std::string_view bytes);
};

}  // namespace oblin
