// Where things lie inside the resource folder.
#pragma once

#include <string>
#include <string_view>

namespace oblin {

// A name prefix: kSkillIconFolder + "900167.png".
struct ResourceFolder {
    // Must end in "/", because operator+ puts nothing between the folder and the name.
    std::string_view path;

    // The result is a std::string, so further parts can be added with the string's own operator:
    // kSoundFolder + "click" + ".ogg" gives "60000/click.ogg".
    std::string operator+(std::string_view name) const { return std::string{path}.append(name); }
};

inline constexpr ResourceFolder kConfigFolder{"100/"};  // configuration and start-up art
inline constexpr ResourceFolder kFigureFolder{"10000/"};
inline constexpr ResourceFolder kInterfaceFolder{"20000/"};
inline constexpr ResourceFolder kMapFolder{"40000/"};
inline constexpr ResourceFolder kEffectFolder{"50000/"};
inline constexpr ResourceFolder kSoundFolder{"60000/"};
inline constexpr ResourceFolder kFontFolder{"80000/"};

// The folders from here to kBackgroundFolder lie inside kInterfaceFolder but spell out its
// "20000/" themselves, so a change of that number has to be made in each of them.
inline constexpr ResourceFolder kSkillIconFolder{"20000/skill_icon/"};
inline constexpr ResourceFolder kFightIconFolder{"20000/fight_icon/"};
inline constexpr ResourceFolder kGoodsIconFolder{"20000/daoju_icon/"};
inline constexpr ResourceFolder kMissionIconFolder{"20000/mission_icon/"};
inline constexpr ResourceFolder kDramaIconFolder{"20000/drama_icon/"};
inline constexpr ResourceFolder kLeadIconFolder{"20000/lead_icon/"};
inline constexpr ResourceFolder kNpcIconFolder{"20000/npc_icon/"};
inline constexpr ResourceFolder kBackgroundFolder{"20000/jpg_bg/"};

// In the external storage.
inline constexpr std::string_view kResourceFolderName = "OBLINRes";
// Carries no folder: SQLiteManager passes it to the file lookup as it stands.
inline constexpr std::string_view kClientDatabaseFile = "client.db";
inline constexpr std::string_view kDefaultFontName = "Verdana";

}  // namespace oblin
