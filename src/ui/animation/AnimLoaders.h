// The three ways an animation reaches the game. Each registers the frames and gives the description back.
#pragma once

#include "ui/animation/AnimDescription.h"

namespace oblin {

// The members of a ".dt" archive; one that is absent stays empty.
struct AnimArchive {
    std::string alphaPlane;
    std::string colorAtlas;
    std::string frameList;
    std::string description;
};

// Takes a resolved path. Failures are logged.
std::optional<AnimArchive> unzipDTFile(const std::string& path);

// Opens the archive only for a package's first unit.
std::optional<AnimDescription> loadAnimPackage(std::string_view file, bool skillAttributes);
std::optional<AnimDescription> loadLooseAnimXML(const std::string& folder, std::string_view file, bool skillAttributes);
std::optional<AnimDescription> loadEncipheredAnim(const std::string& folder, std::string_view file);

}  // namespace oblin
