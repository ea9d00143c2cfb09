// What an animation package says of one sequence: its frames, its pace and the events between the frames.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace oblin {

// A range of frames, or an event whose meaning the unit's subclass gives. From `effect` on, only for skills.
struct FrmAnmSubSeqInfo {
    int callbackID = 0;
    unsigned startFrame = 0;
    unsigned endFrame = 0;  // inclusive
    int effect = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::string unitName;
    float moveTime = 0;
    int startX = 0, startY = 0, endX = 0, endY = 0;
    int shake = 0;
    std::uint32_t trailingValue = 0;  // of the enciphered format only

    bool isEvent() const { return callbackID != 0; }
};

struct FrameAnimSequenceInfo {
    // The longest texts that the file formats hold.
    static constexpr std::size_t kNameLength = 15;
    static constexpr std::size_t kFrameNameLength = 31;
    static constexpr std::size_t kPostfixLength = 7;

    unsigned repeatTime = 0;  // 0 is for ever
    unsigned frameCount = 0;
    float frameDelay = 0;  // seconds
    float speed = 1;
    std::string seqName;
    std::string frameName;
    std::string framePostfix;
    std::vector<FrmAnmSubSeqInfo> subSeqs;  // none: the sequence is all its frames in order
    bool flipX = false;                     // playback takes the caller's instead
    bool flipY = false;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    std::uint8_t skillRepeatTime = 0;
    bool movable = false;
};

}  // namespace oblin
