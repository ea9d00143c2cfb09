/*
 * Parses the text of the server list into records, then copies saved roles onto the servers with
 * the same address. Parsing replaces the whole vector, roles included, so addUserInfo has to run
 * again after each AnalyzeInfo.
 */
#include "model/login/ServiceInfo.h"

#include "base/Text.h"
#include "model/login/SavedRoles.h"

namespace oblin {
namespace {

enum Field { kGroup, kKind, kName, kState, kAddress, kFieldCount };

/// The records of a list. Each ends with a semicolon, so what follows the last one is none.
std::vector<std::string> slipStr(std::string_view text) {
    return splitText(text, ";", Pieces::DropLast);
}

}  // namespace

void ServiceInfo::AnalyzeInfo(std::string_view text) {
    if (const std::size_t head = text.find('>'); head != text.npos) text.remove_prefix(head + 1);
    servers.clear();
    for (const std::string& record : slipStr(text)) {
        if (record.size() < 2 || record == "\r\n") continue;
        std::vector<std::string> fields = splitText(record, ",");
        // Pads a short record with empty fields, so that the indexing below stays in bounds, and
        // drops surplus fields.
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
        // There is no break on a match, because several entries may share one address. Of two
        // saved roles with the same address, the later one wins.
        for (Info& server : servers) {
            if (server.address != role.address) continue;
            server.roleName = role.name;
            server.roleLevel = role.level;
            server.roleOccupation = role.occupation;
        }
    }
}

}  // namespace oblin
