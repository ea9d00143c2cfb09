/*
 * Hands requests and push listeners to the socket client, with each handler wrapped in a Decoding.
 * When a response arrives, the wrapper decodes it into a fresh Reply and then calls the handler in
 * either case, so a failed response reaches it as an unreadable reply.
 */
#include "net/Command.h"

#include "base/Log.h"
#include "net/socket/SocketClient.h"

namespace oblin {
namespace {

// A named type, so that the handler inside a socket callback can be found again.
struct Decoding {
    int command = 0;
    ReplyHandler handler;

    void operator()(const tvel::TvelResponse& response) const {
        Reply reply;
        decodeProtocol(reply, response, command);
        handler(reply);
    }
};

tvel::CallBackInfo decodingFor(int command, ReplyHandler handler) {
    // An empty handler has to stay an empty callback: wrapped, it would look callable and throw
    // std::bad_function_call.
    if (!handler) return nullptr;
    return Decoding{command, std::move(handler)};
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

const ReplyHandler* replyHandlerOf(const tvel::CallBackInfo& callback) {
    // target() matches the exact stored type, and its pointer lasts only while the callback keeps
    // that target.
    const auto* decoding = callback.target<Decoding>();
    return decoding ? &decoding->handler : nullptr;
}

void decodeProtocol(Reply& reply, const tvel::TvelResponse& response, int command) {
    if (response.success && !reply.decode(response.frame)) logWarning("command {}: {}", command, reply.error());
    // A frame of another command may decode well, so the number is compared too.
    if (!response.success || reply.command() != command) reply = {};
}

}  // namespace oblin
