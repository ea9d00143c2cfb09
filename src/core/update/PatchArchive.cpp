/*
 * Unpacks a zip archive into a folder with minizip. unpackPatch() walks the entries in order; for
 * each one unpackEntry() checks the name, then creates a folder or lets copyEntry() write a draft
 * that is renamed over the target. The first failing entry ends the walk, and files replaced
 * before it stay replaced. The outcome separates a bad archive, which a second try cannot cure,
 * from a failed write or a stop, after which the same archive can be used again.
 */
#include "core/update/PatchArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/File.h"
#include "base/Log.h"
#include "base/Text.h"

namespace oblin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 511;
constexpr std::size_t kChunkBytes = 8192;

// Nothing for a name that is too long or would leave the folder.
std::optional<std::string> nameOfEntry(unzFile zip) {
    // minizip writes no terminator when the name fills the size it is given, so the extra zeroed
    // byte ends the string.
    std::array<char, kLongestName + 1> buffer{};
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, buffer.data(), kLongestName, nullptr, 0, nullptr, 0) != UNZ_OK) return {};
    std::string name = buffer.data();
    // A name of 600 bytes arrives cut to 511 and no longer matches its stated size. A name with a
    // zero byte inside fails in the same way.
    if (name.empty() || name.size() != info.size_filename) return {};
    // Only a whole ".." piece counts: "a/../b" is refused and "a..b" is accepted.
    if (name.starts_with('/') || std::ranges::count(splitText(name, "/"), "..")) return {};
    return name;
}

UnpackOutcome copyEntry(unzFile zip, const std::string& path) {
    if (unzOpenCurrentFile(zip) != UNZ_OK) return UnpackOutcome::BadArchive;
    std::ofstream file(path, std::ios::binary);
    std::array<char, kChunkBytes> chunk;
    int read = 0;
    while (file && (read = unzReadCurrentFile(zip, chunk.data(), kChunkBytes)) > 0) file.write(chunk.data(), read);
    // Closing flushes the last bytes, so a full disk may show only here; the stream keeps the
    // failure for the test below.
    file.close();
    // The checksum is compared only for an entry that was read to its stated end.
    const bool whole = unzeof(zip) == 1;
    const bool sound = unzCloseCurrentFile(zip) == UNZ_OK && read == 0 && whole;
    // The file is tested first because a failed write also leaves the entry unread. Reported as
    // BadArchive, it would make callUncompress() delete a good archive.
    return !file ? UnpackOutcome::NotWritten : sound ? UnpackOutcome::Done : UnpackOutcome::BadArchive;
}

UnpackOutcome unpackEntry(unzFile zip, const std::string& folder) {
    const std::optional<std::string> name = nameOfEntry(zip);
    if (!name) return UnpackOutcome::BadArchive;
    const std::string target = folder + *name;
    // Parents are not created, so a folder's own entry has to come before the files inside it
    // unless the folder exists.
    if (name->ends_with('/')) return createOpenDirectory(target) ? UnpackOutcome::Done : UnpackOutcome::NotWritten;

    // The draft lies beside its target, so the rename stays within one folder and the old file
    // remains until the new one is complete.
    const std::string draft = target + ".new";
    const UnpackOutcome copied = copyEntry(zip, draft);
    if (copied == UnpackOutcome::Done && std::rename(draft.c_str(), target.c_str()) == 0) return copied;
    removeFile(draft);
    return copied == UnpackOutcome::BadArchive ? copied : UnpackOutcome::NotWritten;
}

}  // namespace

UnpackOutcome unpackPatch(const std::string& archive, const std::string& folder, UnpackProgress& progress,
                          const std::function<void()>& counted, const std::stop_token& stop) {
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen64(archive.c_str()), unzClose);
    unz_global_info64 contents;
    if (!zip || unzGetGlobalInfo64(zip.get(), &contents) != UNZ_OK || !std::in_range<int>(contents.number_entry)) {
        logError("{} is not an archive", archive);
        return UnpackOutcome::BadArchive;
    }
    progress.entries = static_cast<int>(contents.number_entry);
    counted();
    for (int entry = 0; entry < progress.entries; ++entry) {
        // Asked between entries only, so a stop waits for the current entry to finish.
        if (stop.stop_requested()) return UnpackOutcome::NotWritten;
        progress.entry = entry;
        // Opening the archive already selects its first entry; moving on before reading it would
        // skip it.
        const bool reached = entry == 0 || unzGoToNextFile(zip.get()) == UNZ_OK;
        const UnpackOutcome outcome = reached ? unpackEntry(zip.get(), folder) : UnpackOutcome::BadArchive;
        if (outcome == UnpackOutcome::Done) continue;
        logError("Entry {} of {} {}", entry, archive,
                 outcome == UnpackOutcome::BadArchive ? "is bad" : "cannot be written");
        return outcome;
    }
    return UnpackOutcome::Done;
}

bool createOpenDirectory(const std::string& path) {
    std::error_code error;
    // create_directory() returns false for a folder that exists, so its permissions are left as
    // they are.
    if (fs::create_directory(path, error)) fs::permissions(path, fs::perms::all, error);
    return fs::is_directory(path, error);
}

}  // namespace oblin
