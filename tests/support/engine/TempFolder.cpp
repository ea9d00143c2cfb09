/*
 * Makes a uniquely named folder among the system's temporary files and removes it with all its
 * contents at the end.
 */
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace oblin::test {

namespace fs = std::filesystem;

// mkdtemp fills in the six X in place, so path_ then holds the real name.
TempFolder::TempFolder() : path_{fs::temp_directory_path() / "oblin-test-XXXXXX"} {
    EXPECT_NE(mkdtemp(path_.data()), nullptr) << path_;
}

TempFolder::~TempFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    fs::remove(file);  // never write through a link into the pack
    EXPECT_TRUE(std::ofstream(file, std::ios::binary) << bytes) << file;
    return file;
}

}  // namespace oblin::test
