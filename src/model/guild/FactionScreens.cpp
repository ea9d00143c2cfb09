/*
 * Picks the topic on which a guild answer is passed on, by searching a fixed table of event and
 * topic pairs. Related events share one topic, so its listeners still have to tell them apart by
 * the event.
 */
#include "model/guild/FactionScreens.h"

#include <utility>

namespace oblin {

const Topic<NotifyData>* factionTopicOf(FactionEvent event) {
    using enum FactionEvent;
    static constexpr std::pair<FactionEvent, const Topic<NotifyData>*> kTopics[] = {
        {List, &kFactionListEvent},
        {Found, &kFactionListEvent},
        {Created, &kFactionListEvent},
        {Applied, &kFactionListEvent},
        {Detail, &kFactionMainEvent},
        {Quit, &kFactionMainEvent},
        {Impeached, &kFactionMainEvent},
        {Transferred, &kFactionManagerEvent},
        {MemberRemoved, &kFactionManagerEvent},
        {Audited, &kFactionManagerEvent},
        {RoleChanged, &kFactionManagerEvent},
        {NoticeSet, &kFactionManagerEvent},
        {DonateInfo, &kFactionDonateEvent},
        {Donated, &kFactionDonateEvent},
    };
    for (const auto& [each, topic] : kTopics) {
        if (each == event) return topic;
    }
    // Reached for MyRole, JoinedOrKicked and the screens' own requests, so the caller must test
    // for null before publishing.
    return nullptr;
}

}  // namespace oblin
