// What every command group is written with: sending, listening for pushes, and posting the answer.
//
// A handler runs for every frame of its command. When the body cannot be decoded the reply is not `readable()` and
// all its keys are missing, so most handlers reach their failure form without a test of their own:
//   no payload        postState(topic, kCodes.read(reply))   or   postData(topic, type, ifReadable(reply, record))
//   a failure code    postState(topic, kCodes[reply.getIntField("RES")])
//   a default record  fill it with update() or take()
//   nothing at all    if (!reply.readable()) return;
#pragma once

#include "core/notify/NotificationCenterEx.h"
#include "net/NetworkDelegate.h"
#include "net/ReplyHandler.h"
#include "net/ResultMap.h"

namespace oblin {

namespace tvel {
struct TvelResponse;
}

/// Queues a request and returns at once. Without a handler no reply is awaited, and an answer counts as a push.
void postProtocol(int command, const Body& body = {}, ReplyHandler handler = {});
/// The same behind the waiting layer, which the handler hides.
inline void postAndWait(int command, const Body& body, ReplyHandler handler) {
    NetworkDelegate::current().showWaiting();
    postProtocol(command, body, std::move(handler));
}
/// Holds until it is replaced, or until the next connect.
void registerPush(int command, ReplyHandler handler);
void unregisterPush(int command);

/// The handler that a callback made by `postProtocol` or `registerPush` decodes for; null for any other callback.
const ReplyHandler* replyHandlerOf(const std::function<void(const tvel::TvelResponse&)>& callback);

/// Leaves `reply` unreadable unless the response holds a sound frame of `command`.
void decodeProtocol(Reply& reply, const tvel::TvelResponse& response, int command);

inline void postState(Topic<NetworkState> topic, Outcome outcome) {
    outcome.state() ? post(topic, *outcome.state()) : post(topic);
}

/// Posts the answer to a `postAndWait`, then hides the waiting layer.
inline void endWaitWith(Topic<NotifyData> topic, const NotifyData& answer) {
    post(topic, answer);
    NetworkDelegate::current().hideWaiting();
}

/// Posts a sub-type with its record, or with none for a null pointer.
template <class Record>
void postData(Topic<NotifyData> topic, IntOrEnum auto type, const Record* record) {
    post(topic, record ? NotifyData(type, *record) : NotifyData(type));
}

template <class Record>
const Record* ifReadable(const Reply& reply, const Record& record) {
    return reply.readable() ? &record : nullptr;
}

/// A number of a record that is posted even when the reply is unreadable.
inline int intOr(const Reply& reply, std::string_view path, int whenUnreadable) {
    return reply.readable() ? reply.getIntField(path) : whenUnreadable;
}

}  // namespace oblin
