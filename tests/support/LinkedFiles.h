// A cheap copy of a package, in which a test can replace single files.
#pragma once

#include <filesystem>

namespace oblin::test {

// Real folders with a link for each file, so that a walk over them needs to follow no link.
inline void linkFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory())
            linkFiles(entry.path(), target);
        else
            fs::create_symlink(entry.path(), target);
    }
}

}  // namespace oblin::test
