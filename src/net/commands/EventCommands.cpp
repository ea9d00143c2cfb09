/*
 * Sends the requests for the timed events and turns the answers into events for the screens. Each
 * request names a command and a handler; the handler copies the reply's short keys into a struct
 * or a plain number and posts it on the topic of its feature. The "set" and "push" methods
 * register the same handlers for messages that come unasked. Requests sent with postAndWait end in
 * handlers that call hideWaiting before they read anything. The one thing stored here is the set
 * of award kinds that a notice adds to CurNewServerActivitiesInfo.
 */
#include "net/commands/EventCommands.h"

#include "net/Command.h"
#include "net/commands/AwardReaders.h"

namespace oblin {
namespace {

// Asking and listening share a number: kScheduleHint, kFirstCost, kFundList, kBenefitList and
// kNewServerNotice are both posted and registered for pushes.
enum Command {
    kSchedule = 3700,
    kLottery = 3701,
    kScheduleHint = 3702,
    kNewServerInfo = 3900,
    kNewServerNotice = 3901,
    kNewServerAward = 3902,
    kFirstCost = 4200,
    kFirstCostAward = 4201,
    kFundInfo = 4300,
    kBuyFund = 4301,
    kFundList = 4302,
    kBenefitList = 4700,
    kBenefitDetail = 4701,
    kBenefitClaim = 4702,
};

// Like the other readers here, this fills the struct by position, so the order of the keys has to
// follow the order of its members. Two swapped ints would still compile.
ScheduleDuty readDuty(const Fields& duty) {
    return {duty.strictInt("ID"), duty.strictInt("N"), duty.strictInt("T")};
}

LotteryAward readLotteryAward(const Fields& award) {
    return {award.strictInt("UID"), award.strictInt("IID"), award.strictInt("NUM"), award.strictInt("C")};
}

FundItemInfo readFund(const Fields& fund) {
    return {fund.strictInt("T"), fund.getStringField("N")};
}

FundDetailInfo readFundStep(const Fields& step) {
    return {step.strictInt("ID"), step.strictInt("N"), step.getStringField("TS"), step.strictInt("IC"),
            step.strictInt("YB")};
}

BenefitItem readBenefit(const Fields& benefit) {
    return {benefit.strictInt("T"), benefit.strictInt("P")};
}

// "CS" and "A" are both read as goods, so only their order in the braces tells them apart.
ExchangeInfo readExchange(const Fields& entry) {
    return {entry.strictInt("ID"), entry.strictInt("C"), readGoods(entry, "CS"), readGoods(entry, "A")};
}

ConsumeInfo readConsume(const Fields& entry) {
    return {entry.strictInt("ID"), entry.strictInt("S"),  entry.getStringField("EX"),
            entry.strictInt("C"),  entry.strictInt("TC"), readGoods(entry, "A")};
}

DayCostTotal readCostTotal(const Fields& entry) {
    return {entry.strictInt("ID"), entry.strictInt("S"), entry.getStringField("EX"), readGoods(entry, "A")};
}

// Entry is deduced from the reader, so the return type of readEntry decides which BenefitMainInfo
// goes into the event. A listener has to unpack the type that belongs to the kind: readExchange
// leads to BenefitMainInfo<ExchangeInfo>, for example.
template <class Entry>
void postBenefitDetail(const Reply& reply, int kind, Entry (&readEntry)(const Fields&)) {
    const BenefitMainInfo<Entry> detail{reply.getIntField("RES"), reply.getIntField("TIME"), kind,
                                        reply.getStringField("EX"), readList(reply, "L", readEntry)};
    // The kind itself serves as the event number here, which works because the caller has matched
    // it to a BenefitEvent value.
    post(kBenefitEvent, {kind, detail});
}

NewServerNetworkActInfo readNewServerEntry(const Fields& entry) {
    return {entry.strictInt("ID"), entry.strictInt("CT"), entry.strictInt("NUM"), entry.strictInt("SUR")};
}

}  // namespace

void EventCommands::postActivtySchedule() {
    postProtocol(kSchedule, {}, onActivtySchedule);
}

// The fallback for "RES" is -1 and for the other numbers 0, so an answer that lacks its result
// does not look like result 0.
void EventCommands::onActivtySchedule(const Reply& reply) {
    const ActivitySchedule schedule{intOr(reply, "RES", -1), readList(reply, "AL", readDuty), intOr(reply, "N", 0),
                                    intOr(reply, "CG", 0), readList(reply, "AW", readLotteryAward)};
    post(kScheduleEvent, {ScheduleEvent::Schedule, schedule});
}

void EventCommands::postActivtyScheduleLottery() {
    postProtocol(kLottery, {}, onActivtyScheduleLottery);
}

void EventCommands::onActivtyScheduleLottery(const Reply& reply) {
    const LotteryResult draw{intOr(reply, "RES", -1), intOr(reply, "UID", 0), intOr(reply, "CG", 0)};
    post(kScheduleEvent, {ScheduleEvent::Drawn, draw});
}

void EventCommands::postActivtyScheduleEffect() {
    postProtocol(kScheduleHint, {}, onActivtyScheduleEffect);
}

void EventCommands::setPostActivtyScheduleEffect() {
    registerPush(kScheduleHint, onActivtyScheduleEffect);
}

// Names only the command, not a handler, so the number alone decides which listening ends.
void EventCommands::cancelPostActivtyScheduleEffect() {
    unregisterPush(kScheduleHint);
}

// Serves both the answer to a request and the push. The payload is the bare int "F", not a struct
// as with the schedule and the draw.
void EventCommands::onActivtyScheduleEffect(const Reply& reply) {
    post(kScheduleEvent, {ScheduleEvent::Hint, intOr(reply, "F", 0)});
}

void EventCommands::postGetFirstCostStatusInfo() {
    postProtocol(kFirstCost, {}, onGeGetFirstCostStatusInfo);
}

void EventCommands::pushGeGetFirstCostStatusInfo() {
    registerPush(kFirstCost, onGeGetFirstCostStatusInfo);
}

void EventCommands::deleteGeGetFirstCostStatusInfo() {
    unregisterPush(kFirstCost);
}

// Shares its command with onGeGetFirstCostInfo but leaves the goods unread. The event kind, Status
// or Info, tells listeners whether the goods were filled in.
void EventCommands::onGeGetFirstCostStatusInfo(const Reply& reply) {
    post(kFirstCostEvent, {FirstCostEvent::Status, FirstCostInfo{intOr(reply, "RES", -1), intOr(reply, "C", 0)}});
}

void EventCommands::postGetFirstCostInfo() {
    postProtocol(kFirstCost, {}, onGeGetFirstCostInfo);
}

void EventCommands::onGeGetFirstCostInfo(const Reply& reply) {
    const FirstCostInfo info{intOr(reply, "RES", -1), intOr(reply, "C", 0), readGoods(reply, "A")};
    post(kFirstCostEvent, {FirstCostEvent::Info, info});
}

void EventCommands::postGetFirstCostAward() {
    postProtocol(kFirstCostAward, {}, onGetFirstCostAward);
}

void EventCommands::onGetFirstCostAward(const Reply& reply) {
    post(kFirstCostEvent, {FirstCostEvent::Claimed, intOr(reply, "RES", -1)});
}

void EventCommands::postGetLimitActivityInfo() {
    postProtocol(kFundList, {}, onGeGetLimitActivityInfo);
}

void EventCommands::pushGetLimitActivityInfo() {
    registerPush(kFundList, onGeGetLimitActivityInfo);
}

void EventCommands::onGeGetLimitActivityInfo(const Reply& reply) {
    post(kFundEvent, {FundEvent::List, FundListInfo{intOr(reply, "RES", -1), readList(reply, "NL", readFund)}});
}

void EventCommands::postGetFundInfo(int kind) {
    postProtocol(kFundInfo, {{"T", kind}}, onGeGetFundInfo);
}

// The steps in "L" arrive together with the fund's own fields and are posted as one FundInfo, so a
// listener never sees one without the other.
void EventCommands::onGeGetFundInfo(const Reply& reply) {
    const FundInfo info{intOr(reply, "RES", -1), intOr(reply, "LT", 0), reply.getStringField("EX"),
                        readList(reply, "L", readFundStep)};
    post(kFundEvent, {FundEvent::Info, info});
}

void EventCommands::postBuyFundAward(int id, int count) {
    postProtocol(kBuyFund, {{"ID", id}, {"N", count}}, onGetFundAward);
}

void EventCommands::onGetFundAward(const Reply& reply) {
    const FundPurchase purchase{intOr(reply, "RES", -1), intOr(reply, "ID", 0), intOr(reply, "N", 0)};
    post(kFundEvent, {FundEvent::Bought, purchase});
}

void EventCommands::postGetOpenList() {
    postProtocol(kBenefitList, {}, onPostGetOpenList);
}

void EventCommands::pushGetOpenList() {
    registerPush(kBenefitList, onPostGetOpenList);
}

// An unreadable reply posts nothing, so listeners keep the list they had.
void EventCommands::onPostGetOpenList(const Reply& reply) {
    if (!reply.readable()) return;
    const OpenListInfo list{reply.getIntField("RES"), readList(reply, "L", readBenefit)};
    post(kBenefitEvent, {BenefitEvent::List, list});
}

void EventCommands::postGetOpenDetailInfo(int kind) {
    postAndWait(kBenefitDetail, {{"T", kind}}, onGetOpenDetailInfo);
}

// The kind is taken from the reply and picks the reader for the elements of "L". A kind without a
// case posts no event, though the waiting layer is already gone by then.
void EventCommands::onGetOpenDetailInfo(const Reply& reply) {
    NetworkDelegate::current().hideWaiting();
    const int kind = reply.getIntField("T");
    // The kinds share their numbers with BenefitEvent. A new kind needs a value there, a reader
    // and a case here.
    switch (static_cast<BenefitEvent>(kind)) {
        case BenefitEvent::Exchange: return postBenefitDetail(reply, kind, readExchange);
        case BenefitEvent::Consume: return postBenefitDetail(reply, kind, readConsume);
        case BenefitEvent::CostTotal: return postBenefitDetail(reply, kind, readCostTotal);
        default: return;
    }
}

void EventCommands::postGetBenefitInfo(int kind, int id) {
    // The lambda carries the id over to the handler, which takes it from here and not from the
    // reply.
    postAndWait(kBenefitClaim, {{"T", kind}, {"ID", id}}, [id](const Reply& reply) { onGetBenefitInfo(reply, id); });
}

void EventCommands::onGetBenefitInfo(const Reply& reply, int id) {
    NetworkDelegate::current().hideWaiting();
    // An unreadable reply still posts Claimed, with the claim's default values, so the screen
    // hears that its request has ended.
    BenefitClaim claim;
    if (reply.readable()) claim = {reply.getIntField("RES"), reply.getIntField("T"), id, readGoods(reply, "A")};
    post(kBenefitEvent, {BenefitEvent::Claimed, claim});
}

void EventCommands::postNewServerGetActivityInfo(int kind) {
    postAndWait(kNewServerInfo, {{"T", kind}}, onNewServerGetActivityInfo);
}

// The waiting layer is hidden before the readability check; the other way round, an unreadable
// reply would return early and leave it up.
void EventCommands::onNewServerGetActivityInfo(const Reply& reply) {
    NetworkDelegate::current().hideWaiting();
    if (!reply.readable()) return;
    const NewServerGetInfo info{reply.getIntField("RES"), reply.getIntField("T"), reply.getIntField("TIME"),
                                readList(reply, "L", readNewServerEntry)};
    post(kNewServerEvent, {NewServerEvent::Info, info});
}

void EventCommands::postNewServerNoticeAward() {
    postProtocol(kNewServerNotice, {}, onNewServerNoticeAward);
}

void EventCommands::setNewServerNoticeAward() {
    registerPush(kNewServerNotice, onNewServerNoticeAward);
}

void EventCommands::onNewServerNoticeAward(const Reply& reply) {
    if (!reply.readable()) return;
    const NewServerNotice notice{reply.getIntField("RES"), reply.getIntField("T"), readInts(reply, "L", "T")};
    // The kinds are added to those already known, not put in their place. This happens before the
    // event, so listeners find the store up to date.
    CurNewServerActivitiesInfo::getInstance()->kindsWithAward.insert(notice.kinds.begin(), notice.kinds.end());
    post(kNewServerEvent, {NewServerEvent::Notice, notice});
}

void EventCommands::postNewServerGetAward(int id) {
    postAndWait(kNewServerAward, {{"ID", id}}, onNewServerGetAward);
}

// An unreadable reply ends the waiting without an event, unlike a benefit claim, which is posted
// either way.
void EventCommands::onNewServerGetAward(const Reply& reply) {
    NetworkDelegate::current().hideWaiting();
    if (!reply.readable()) return;
    const NewServerClaim claim{reply.getIntField("RES"), reply.getIntField("ID"), readGoods(reply, "A", 1)};
    post(kNewServerEvent, {NewServerEvent::Claimed, claim});
}

}  // namespace oblin
