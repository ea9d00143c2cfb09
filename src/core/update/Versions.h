// What the update server's two version texts mean.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace oblin {

// A name that cannot leave the folder it is looked up in.
bool isPlainFileName(std::string_view name);

// The offered text ends in a piece that does not count: "1.3.apk" is 1.3. They compare as numbers, so 1.10 is
// below 1.9.
bool isNewerPackage(std::string_view offered, std::string_view running);
std::string packageFileName(std::string_view pattern, std::string_view version);

// The patches on offer, in the order in which they are applied.
class PatchList {
public:
    using Names = std::vector<std::string>;

    PatchList() = default;
    explicit PatchList(std::string_view versionFile);

    // Empty when there is none.
    std::string nextAfter(const Names& applied) const;
    // In the unit that the server and the host agree on.
    std::vector<float> sizesLeftAfter(const Names& applied) const;

private:
    struct Patch {
        std::string stamp;
        std::string fileName;
        float size = 0;
    };

    std::vector<Patch> patches_;
};

}  // namespace oblin
