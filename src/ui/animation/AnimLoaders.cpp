/*
 * Reads animations from three kinds of source, registers their frames in the engine's frame cache
 * and returns the parsed description. The package path unzips an archive and keeps its description
 * text in AnimXMLCache, so later units parse that text without opening the archive while the
 * frames stay cached. The loose path parses a plain XML file and unzips the texture that its frame
 * list names. The enciphered path deciphers a binary file in memory first. In all three the frames
 * are registered after the description has been read, so a broken description adds none.
 */
#include "ui/animation/AnimLoaders.h"

#include <tinyxml2.h>
#include <unzip.h>

#include <filesystem>

#include "base/Log.h"
#include "base/Text.h"
#include "base/cipher/DESCrypto.h"
#include "core/ResourceManager.h"
#include "engine/draw/FrameCache.h"
#include "engine/draw/SpriteSheet.h"
#include "engine/io/Files.h"
#include "ui/animation/AnimXMLCache.h"

namespace oblin {
namespace {

constexpr std::size_t kBinaryHeaderSize = 80;

// The result converts to an empty optional of any type, so a caller can log and leave in one
// statement.
std::nullopt_t failed(const std::string& message) {
    logError("{}", message);
    return std::nullopt;
}

// The first text that occurs anywhere in the name decides.
std::string* memberFor(AnimArchive& archive, std::string_view name) {
    // The order settles names with two marks: "a.xml.dat" meets ".dat" first and goes to
    // alphaPlane.
    static constexpr std::pair<std::string_view, std::string AnimArchive::*> kMembers[] = {
        {".dat", &AnimArchive::alphaPlane},
        {".jpg", &AnimArchive::colorAtlas},
        {".plist", &AnimArchive::frameList},
        {".xml", &AnimArchive::description}};
    for (const auto& [mark, member] : kMembers) {
        if (contains(name, mark)) return &(archive.*member);
    }
    return nullptr;
}

// Grows with what really comes: the stated size is only a claim.
std::string readOpenMember(unzFile zip, std::uint64_t statedSize) {
    std::string bytes;
    std::array<char, 64 * 1024> chunk;
    // Zero marks the end of the member and a negative count an error; both end the loop. A member
    // of 100 KB comes as 64 KB and then 36 KB.
    for (int count = 0; (count = unzReadCurrentFile(zip, chunk.data(), chunk.size())) > 0;) {
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    check(bytes.size() == statedSize, "the file size is wrong");
    return bytes;
}

bool parse(tinyxml2::XMLDocument& document, std::string_view text, std::string_view path) {
    if (text.empty()) {
        logError("can not read file");
    } else if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        logError("File: {} -- error: {} -- {}", path, static_cast<int>(document.ErrorID()), document.ErrorStr());
    }
    // Empty text is not handed to the document, so its error stays unset. loadAnimPackage() uses
    // that to tell an empty description from a broken one.
    return !text.empty() && !document.Error();
}

// A frame list whose texture file is an archive of colour and alpha.
void addZippedSheet(const std::string& listFile) {
    if (engine::frames().hasSheet(listFile)) return;
    const auto sheet = engine::SpriteSheet::load(listFile);
    // The texture path inside the list leads to the archive. The list itself is read from
    // listFile, not from the archive.
    const auto atlas = sheet ? unzipDTFile(engine::files().resolve(sheet->texturePath)) : std::nullopt;
    if (!atlas) return;
    engine::frames().addPackage(listFile, engine::files().read(listFile).value_or(""), atlas->colorAtlas,
                                atlas->alphaPlane);
}

}  // namespace

std::optional<AnimArchive> unzipDTFile(const std::string& path) {
    logDebug("zipFile path: {}", path);
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen64(path.c_str()), unzClose);
    if (!zip) return failed("can not open zipfile:" + path);
    unz_global_info64 contents;
    if (unzGetGlobalInfo64(zip.get(), &contents) != UNZ_OK) return failed("can not read file globalInfo of " + path);
    logDebug("zipFiles: {}", contents.number_entry);

    AnimArchive archive;
    for (std::uint64_t index = 0; index < contents.number_entry; ++index) {
        // Opening the archive already selects its first entry, so four entries need three steps.
        if (index > 0 && unzGoToNextFile(zip.get()) != UNZ_OK) return failed("can not read next file");
        unz_file_info64 info;
        std::array<char, 512> name{};
        // One byte less than the buffer is offered, because a name that fills its space comes
        // without a closing zero; the last byte of the zeroed array then ends it.
        if (unzGetCurrentFileInfo64(zip.get(), &info, name.data(), name.size() - 1, nullptr, 0, nullptr, 0) != UNZ_OK) {
            return failed("can not read file info");
        }
        logDebug("zip file fileName: {}", name.data());
        if (unzOpenCurrentFile(zip.get()) != UNZ_OK) return failed("can not open file: " + path);
        if (auto* member = memberFor(archive, name.data())) *member = readOpenMember(zip.get(), info.uncompressed_size);
        unzCloseCurrentFile(zip.get());
    }
    return archive;
}

std::optional<AnimDescription> loadAnimPackage(std::string_view file, bool skillAttributes) {
    const std::string path = engine::files().resolve(file);
    const std::string packageKey = std::filesystem::path(path).replace_extension();
    const std::string textKey = packageKey + ".xml";
    AnimXMLCache& cache = *AnimXMLCache::sharedAnimXMLCache();

    // A description is of no use once its frames have left their cache.
    const AnimXML* cached = cache.getAnimXMLByName(textKey);
    std::optional<AnimArchive> archive;
    // An empty cached text stands for a package without a description, so the archive is not
    // opened again for it, even though it has no frames.
    if (!cached || (!cached->getData().empty() && !engine::frames().hasSheet(packageKey))) {
        archive = unzipDTFile(path);
        if (!archive) return std::nullopt;
        cache.addAnimXML(AnimXML::createWithData(std::move(archive->description)), textKey);
    }

    tinyxml2::XMLDocument document;
    if (!parse(document, cache.getAnimXMLByName(textKey)->getData(), path)) {
        // A text that does not parse is dropped, so the next call reads the archive afresh. An
        // empty one stays as the mark of a package without a description.
        if (document.Error()) cache.removeAnimXMLByName(textKey);
        return std::nullopt;
    }
    auto description = AnimDescription::fromXML(document, skillAttributes);
    // Without an archive from this call the frames were already in their cache.
    if (description && archive) {
        engine::frames().addPackage(packageKey, archive->frameList, archive->colorAtlas, archive->alphaPlane);
    }
    return description;
}

std::optional<AnimDescription> loadLooseAnimXML(const std::string& folder, std::string_view file,
                                                bool skillAttributes) {
    const std::string path = engine::files().resolve(folder + std::string(file));
    tinyxml2::XMLDocument document;
    if (!parse(document, engine::files().read(path).value_or(""), path)) return std::nullopt;
    auto description = AnimDescription::fromXML(document, skillAttributes);
    if (description) addZippedSheet(folder + description->plistFileName);
    return description;
}

std::optional<AnimDescription> loadEncipheredAnim(const std::string& folder, std::string_view file) {
    const std::string& keyText = resources().getAppValue("ANM_FILE_KEY");
    DesBlock key;
    if (keyText.size() != key.size()) return failed("ANM_FILE_KEY must be set to 8 characters");
    std::ranges::copy(keyText, key.begin());

    std::string bytes = engine::files().read(std::filesystem::path(folder).append(file).string()).value_or("");
    // A missing file reads as empty and stops at the size test, which needs at least 81 bytes. The
    // bytes are deciphered in place, as input and output are the same string.
    if (bytes.size() <= kBinaryHeaderSize || !DESCrypto::desEnter(bytes, bytes, key, false)) return std::nullopt;
    auto description = AnimDescription::fromBinary(bytes);
    if (description) engine::frames().addSheet(description->plistFileName);
    return description;
}

}  // namespace oblin
