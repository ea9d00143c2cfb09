// The wire form of OnlineSyncData, which PvP, guild-war and team fights share.
#pragma once

#include "model/pvp/OnlineSyncData.h"
#include "net/codec/ProtocolMgr.h"

namespace oblin {

Body makeOnlineSyncData(const OnlineSyncData& record);
OnlineSyncData decodeSyncDataPacket(const Reply& reply);

/// False, with nothing sent, for a record that only names its entity.
bool postSyncRecord(int command, const OnlineSyncData& record);

}  // namespace oblin
