// Unpacks a resource patch over the resource folder.
#pragma once

#include <atomic>
#include <functional>
#include <stop_token>
#include <string>

namespace oblin {

struct UnpackProgress {
    std::atomic<int> entry = 0;
    std::atomic<int> entries = 0;
};

enum class UnpackOutcome { Done, BadArchive, NotWritten };

// The folder ends in "/". A file is replaced only by a whole entry with the right checksum, so an unpacking that was
// cut short can simply be run again. `counted` is called once the archive has been opened and its entries counted.
UnpackOutcome unpackPatch(const std::string& archive, const std::string& folder, UnpackProgress& progress,
                          const std::function<void()>& counted, const std::stop_token& stop);

// Open to all, whatever the process's creation mask, and without its parents. True also when it is there already.
bool createOpenDirectory(const std::string& path);

}  // namespace oblin
