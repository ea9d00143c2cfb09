// The strict INI reader behind "server.ini" and the update server's version file. Texts are tried as they come and
// behind a byte-order mark, so that the fuzzer need not find the mark first.
#include "core/ini/ORVIKIniFile.h"
#include "fuzz/Harness.h"

namespace oblin::fuzz {
namespace {

void readEveryWay(const orvik::ORVIKIniFile& ini, std::string_view section, std::string_view key) {
    ini.getString(section, key);
    ini.getInt(section, key);
    ini.getFloat(section, key);
    ini.getDouble(section, key);
    ini.getPoint(section, key);
    ini.getSize(section, key);
    ini.getRect(section, key);
    for (const int index : {-1, 0, 2}) ini.getIntByIndex(section, key, index);
    ini.getStringList(section, key);
    std::string name;
    Vec2 point;
    ini.getImageInfo(section, key, name, point);
}

void read(std::string_view text) {
    orvik::ORVIKIniFile ini;
    ini.initWithCString(text);
    for (const std::string& section : ini.getSectionList()) {
        for (const auto& [key, value] : ini.getSSMap(section)) readEveryWay(ini, section, key);
    }
    readEveryWay(ini, "server", "SERVICE_INFO");
}

}  // namespace

void setUp() {}

void run(std::string_view input) {
    read(input);
    read("\xEF\xBB\xBF" + std::string(input));
}

}  // namespace oblin::fuzz
