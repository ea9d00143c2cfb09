// Narrows a topic of many sub-types to one of them, and hands the handler that case's record:
//
//     observe(kFundEvent, only(FundEvent::List, this, &EventButtons::onFundList));
//     observe(kScheduleEvent, only(ScheduleEvent::Hint, [this](const int& flag) { showDot(flag == 1); }));
//
// A post without a record, as for an unreadable reply, is passed over.
#pragma once

#include <functional>
#include <utility>

#include "core/notify/Topic.h"

namespace oblin {

template <IntOrEnum Type, class Record>
auto only(Type type, std::function<void(const Record&)> handler) {
    return [type, handler = std::move(handler)](const NotifyData* data) {
        if (const Record* record = data && data->is(type) ? data->as<Record>() : nullptr) handler(*record);
    };
}

template <IntOrEnum Type, class Handler>
auto only(Type type, Handler handler) {
    return only(type, std::function{std::move(handler)});
}

template <IntOrEnum Type, class Target, class Record>
auto only(Type type, Target* target, void (Target::*method)(const Record&)) {
    return only(type, [target, method](const Record& record) { (target->*method)(record); });
}

}  // namespace oblin
