/*
 * Packs a reel and its frames into one zip. makeArchive packs the frames into a texture, splits
 * that into colour and alpha, and adds an XML description of the sequences and the frame list. The
 * colour goes through JPEG, while alpha is kept exactly as rounded, one byte for each pixel. The
 * members are named after the last part of the reel's path.
 */
#include "figures/Archive.h"

#include <fmt/format.h>
#include <jpeglib.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <cstdlib>

namespace sample::figures {
namespace {

constexpr int kJpegQuality = 92;

// Both frame numbers are inclusive. A default event makes a plain range of frames.
std::string subSequence(const FrameEvent& event, int first, int last) {
    return fmt::format(
        R"(      <SubSequence callbackID="{}" startFrame="{}" endFrame="{}" effect="{}" x="{}" y="{}" w="{}" h="{}" )"
        R"(unitName="{}" moveTime="{}" startX="{}" startY="{}" endX="{}" endY="{}" shake="{:d}"/>)"
        "\n",
        event.callbackId, first, last, event.effect, event.areaOrigin.x, event.areaOrigin.y, event.areaSize.x,
        event.areaSize.y, event.name, event.time, event.from.x, event.from.y, event.to.x, event.to.y, event.shake);
}

/// The events with the ranges of frames between them.
std::vector<std::string> subSequences(const Sequence& sequence) {
    // With 10 frames and one event at frame 4 the parts are 0 to 3, the event, 4 to 9. Events in
    // the same frame have no range between them, and an event at frame 10 comes after 0 to 9. The
    // events must be in frame order, or ranges would overlap. Without events the list stays empty.
    std::vector<std::string> parts;
    int shown = 0;
    const auto showUpTo = [&](int frame) {
        if (frame > shown) parts.push_back(subSequence({}, shown, frame - 1));
        shown = frame;
    };
    for (const FrameEvent& event : sequence.events) {
        showUpTo(event.frame);
        parts.push_back(subSequence(event, 0, 0));
    }
    if (!parts.empty()) showUpTo(sequence.frames);
    return parts;
}

std::string description(const Reel& reel, const std::string& name) {
    std::string text = fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<FrameAnimation>
  <FramAnimFileHeader animSequenceCount="{0}" fileHeaderOffset="0" reserved="0" plistFileName="{1}.plist" textureFileName="{1}.png"/>
  <anchor x="{2}" y="{3}"/>
  <FrameAnimSequence>
)",
                                   reel.sequences.size(), name, reel.anchor.x, reel.anchor.y);
    for (const Sequence& sequence : reel.sequences) {
        const std::vector<std::string> parts = subSequences(sequence);
        // repeatTime is the reverse of loops: 1 for a sequence that plays once, 0 for one that
        // loops.
        text += fmt::format(
            R"(    <FrameAnimSequenceInfo seqName="{}" frameName="{}" framePostfix="png" frameCount="{}" frameDelay="{}" )"
            R"(repeatTime="{:d}" speed="1" subSeqCount="{}" skillRepeatTime="{}" movable="{:d}">)"
            "\n{}    </FrameAnimSequenceInfo>\n",
            sequence.name, frameStem(reel, sequence), sequence.frames, sequence.delay, !sequence.loops, parts.size(),
            sequence.passes, sequence.movable, fmt::join(parts, ""));
    }
    return text + "  </FrameAnimSequence>\n</FrameAnimation>\n";
}

struct Planes {
    std::vector<JSAMPLE> colour;
    std::string alpha;
};

/// The game keeps a channel's top four bits. This is the middle of the nearest such step, where JPEG noise is harmless.
JSAMPLE midStep(std::uint32_t channel) {
    // Steps are 16 apart: 0 gives 8, 128 gives 136 and 255 gives 248. An error of up to 7 either
    // way leaves the top four bits as they are. The cap matters because undoing the
    // premultiplication can exceed 255.
    return static_cast<JSAMPLE>((std::min(channel, 255U) + 8) / 17 * 16 + 8);
}

/// Splits premultiplied pixels. A clear pixel takes a visible neighbour's colour, or filtering would darken the edges.
Planes separate(const Canvas& atlas) {
    const std::span<const std::uint32_t> pixels = atlas.pixels();
    const std::size_t row = atlas.width();
    Planes planes;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        std::uint32_t pixel = pixels[i];
        // Alpha is rounded to the nearest of 16 levels, multiples of 17, so 128 becomes 136 while
        // 0 and 255 stay. It is taken before the pixel borrows a colour, so a clear pixel stays
        // clear.
        planes.alpha += static_cast<char>(((pixel >> 24) + 8) / 17 * 17);
        if (pixel == 0) {
            // Alpha is in the top byte, so the largest value is the most opaque neighbour. Above
            // the first row the unsigned index wraps round to a huge number, which the size test
            // drops.
            for (const std::size_t neighbour : {i - 1, i + 1, i - row, i + row})
                if (neighbour < pixels.size()) pixel = std::max(pixel, pixels[neighbour]);
        }
        // The pixel is still 0 when its neighbours are clear too, and the 1 then prevents a
        // division by zero. Otherwise the division undoes the premultiplication: 64 at alpha 128
        // becomes 127, which midStep turns into 120.
        const std::uint32_t alpha = std::max(pixel >> 24, 1U);
        for (const int shift : {16, 8, 0}) planes.colour.push_back(midStep((pixel >> shift & 255) * 255 / alpha));
    }
    return planes;
}

/// With colour at full resolution, unlike `Canvas::jpeg`: an eye is only a few pixels wide.
std::string jpeg(std::vector<JSAMPLE>& colour, int width, int height) {
    jpeg_compress_struct job{};
    jpeg_error_mgr errors{};
    job.err = jpeg_std_error(&errors);
    jpeg_create_compress(&job);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&job, &bytes, &size);
    job.image_width = width;
    job.image_height = height;
    job.input_components = 3;
    job.in_color_space = JCS_RGB;
    jpeg_set_defaults(&job);
    jpeg_set_quality(&job, kJpegQuality, TRUE);
    // The defaults halve the colour resolution by giving brightness a factor of 2. This must
    // follow jpeg_set_defaults, which fills in comp_info.
    job.comp_info[0].h_samp_factor = job.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&job, TRUE);
    for (JSAMPROW row = colour.data(); job.next_scanline < job.image_height; row += width * 3)
        jpeg_write_scanlines(&job, &row, 1);
    jpeg_finish_compress(&job);
    jpeg_destroy_compress(&job);
    // The library allocated this buffer with malloc, and destroying the job does not free it.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    return {bytes, bytes + size};
}

std::string zipped(const Files& members, const Where& where) {
    // The archive is written to a temporary file and read back. The thread's id in the name keeps
    // jobs that run side by side apart.
    const fs::path file = fs::temp_directory_path() / fmt::format("oblin-pack-{}.zip", gettid());
    zipFile zip = zipOpen(file.c_str(), APPEND_STATUS_CREATE);
    bool written = zip != nullptr;
    for (const auto& [name, bytes] : members) {
        // JPEG data hardly shrinks any further, so it is stored as it is.
        const int method = name.ends_with(".jpg") ? 0 : Z_DEFLATED;
        // After the first failure the remaining members are skipped, and the flag stays false
        // until it is tested below.
        written =
            written &&
            zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method, 4) == ZIP_OK &&
            zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
            zipCloseFileInZip(zip) == ZIP_OK;
    }
    if (zipClose(zip, nullptr) != ZIP_OK || !written) throw SourceError(where, "cannot write " + file.string());
    std::string bytes = readFile(file);
    fs::remove(file);
    return bytes;
}

}  // namespace

// For a package at "a/wolf" the sequence "run" gives "wolf_run"; for the other kinds it gives
// "run".
std::string frameStem(const Reel& reel, const Sequence& sequence) {
    return reel.kind == Reel::Kind::Package ? fs::path(reel.path).filename().string() + "_" + sequence.name
                                            : sequence.name;
}

File makeArchive(const Reel& reel, const Sheet& frames) {
    const std::string name = fs::path(reel.path).filename().string();
    // The texture and the frame list must come from the same packing, or the listed places would
    // not match the picture.
    const Sheet::Packed packed = frames.pack();
    Planes planes = separate(packed.texture);
    return {reel.path + ".dt",
            zipped({{name + ".xml", description(reel, name)},
                    {name + ".plist", frames.list(packed, name)},
                    {name + ".jpg", jpeg(planes.colour, packed.texture.width(), packed.texture.height())},
                    {name + ".dat", planes.alpha}},
                   reel.where)};
}

}  // namespace sample::figures
