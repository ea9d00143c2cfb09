#include "model/login/ServiceInfo.h"

#include "base/Text.h"
#include "model/login/SavedRoles.h"

namespace oblin {
namespace {

enum Field { kGroup, kKind, kName, kState, kAddress, kFieldCount };

}  // namespace

void ServiceInfo::AnalyzeInfo(std::string_view text) {
    if (const std::size_t head = text.find('>'); head != text.npos) text.remove_prefix(head + 1);
    servers.clear();
    for (const std::string& record : splitText(text, ";", Pieces::DropLast)) {
        if (record.size() < 2 || record == "\r\n") continue;
        std::vector<std::string> fields = splitText(record, ",");
        fields.resize(kFieldCount);
        servers.push_back({.group = toInt(fields[kGroup]),
                           .kind = toInt(fields[kKind]),
                           .name = fields[kName],
                           .state = toInt(fields[kState]),
                           .address = fields[kAddress],
                           .index = static_cast<int>(servers.size())});
    }
}

void ServiceInfo::addUserInfo() {
    for (const SavedRole& role : SavedRoles::load()) {
        for (Info& server : servers) {
            if (server.address != role.address) continue;
            server.roleName = role.name;
            server.roleLevel = role.level;
            server.roleOccupation = role.occupation;
        }
    }
}

}  // namespace oblin
