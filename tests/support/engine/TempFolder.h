// A folder that lasts as long as a test.
#pragma once

#include <string>
#include <string_view>

namespace oblin::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return (path_ + '/').append(name); }

    // Makes the folders on the way, and gives the file's path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string path_;
};

}  // namespace oblin::test
