#include "net/Command.h"

#include "base/Log.h"
#include "net/socket/SocketClient.h"

namespace oblin {
namespace {

tvel::CallBackInfo decodingFor(int command, ReplyHandler handler) {
    if (!handler) return nullptr;
    return [command, handler = std::move(handler)](const tvel::TvelResponse& response) {
        Reply reply;
        decodeProtocol(reply, response, command);
        handler(reply);
    };
}

}  // namespace

void postProtocol(int command, const Body& body, ReplyHandler handler) {
    tvel::SocketClient::getInstance()->send(
        {command, ProtocolMgr::encode(command, body), decodingFor(command, std::move(handler))});
}

void registerPush(int command, ReplyHandler handler) {
    tvel::SocketClient::getInstance()->setCmdRespCb(command, decodingFor(command, std::move(handler)));
}

void unregisterPush(int command) {
    tvel::SocketClient::getInstance()->removeCmdRespCb(command);
}

void decodeProtocol(Reply& reply, const tvel::TvelResponse& response, int command) {
    if (response.success && !reply.decode(response.frame)) logWarning("command {}: {}", command, reply.error());
    if (!response.success || reply.command() != command) reply = {};
}

}  // namespace oblin
