/*
 * Each request runs on a thread of its own, which fills in the response and sets `ended` as its
 * last act. Only the thread that calls Http touches the list of requests, so the list has no lock
 * and the atomic flag is the one hand-over point. deliver() then takes the ended requests out and
 * runs their callbacks.
 */
#include "engine/io/Http.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/io/HttpRequest.h"

namespace oblin::engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 30;
constexpr long kStatusOk = 200;

void fetch(const std::string& url, const std::string& authorityFile, std::stop_token stop, HttpResponse& response) {
    HttpRequest request(url, authorityFile);
    request.set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    request.set(CURLOPT_TIMEOUT, kTotalSeconds);
    // Answering false makes curl break the transfer off, so a stop request ends it before the
    // timeout and `succeeded` stays false.
    const bool completed = request.performInto(response.body, [&](auto, auto) { return !stop.stop_requested(); });
    response.status = request.status();
    response.succeeded = completed && response.status == kStatusOk;
    if (!response.succeeded) response.error = request.failure();
}

}  // namespace

struct Http::Request {
    Callback callback;
    HttpResponse response;  // the worker's until `ended`
    std::atomic<bool> ended = false;
    std::jthread worker;  // last, so that it is joined before the rest goes
};

Http& Http::instance() {
    static Http http;
    return http;
}

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

Http::~Http() {
    // The workers must be joined before curl's global state goes, since they still use their
    // handles.
    cancelAll();
    curl_global_cleanup();
}

void Http::get(std::string url, std::string tag, Callback callback) {
    Request& request = *requests_.emplace_back(std::make_unique<Request>());
    request.callback = std::move(callback);
    request.response.tag = std::move(tag);
    request.worker = std::jthread{[&request, url = std::move(url), authority = authorityFile_](std::stop_token stop) {
        fetch(url, authority, std::move(stop), request.response);
        // Set after the last write to the response, so whoever reads true sees the whole answer.
        request.ended = true;
    }};
}

void Http::deliver() {
    // Callbacks may start and cancel requests, so the list is searched afresh for each.
    for (std::size_t left = requests_.size(); left > 0; --left) {
        const auto next = std::ranges::find_if(requests_, [](const auto& request) { return request->ended.load(); });
        if (next == requests_.end()) return;
        // Taken out before the callback runs, so a callback that calls cancelAll() does not
        // destroy the response it is reading.
        const std::unique_ptr<Request> request = std::move(*next);
        requests_.erase(next);
        if (request->callback) request->callback(request->response);
    }
}

bool Http::isWaiting() const {
    return !std::ranges::all_of(requests_, [](const auto& request) { return request->ended.load(); });
}

void Http::cancelAll() {
    // All are told to stop before clear() joins them one by one, so their endings overlap.
    for (const auto& request : requests_) request->worker.request_stop();
    requests_.clear();
}

}  // namespace oblin::engine
