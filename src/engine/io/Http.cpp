#include "engine/io/Http.h"

#include <curl/curl.h>
#include <algorithm>
#include <atomic>
#include <thread>

namespace oblin::engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 30;
constexpr long kMostRedirects = 5;
constexpr long kStatusOk = 200;
constexpr std::size_t kLargestBody = 16 << 20;

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(stop)->stop_requested();
}

void fetch(const std::string& url, const std::string& authorityFile, std::stop_token stop, HttpResponse& response) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> session{curl_easy_init(), curl_easy_cleanup};
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(session.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_TIMEOUT, kTotalSeconds);
    set(CURLOPT_WRITEFUNCTION, &appendToBody);
    set(CURLOPT_WRITEDATA, &response.body);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &abortWhenStopped);
    set(CURLOPT_XFERINFODATA, &stop);
    if (!authorityFile.empty()) set(CURLOPT_CAINFO, authorityFile.c_str());

    const CURLcode result = curl_easy_perform(session.get());
    curl_easy_getinfo(session.get(), CURLINFO_RESPONSE_CODE, &response.status);
    response.succeeded = result == CURLE_OK && response.status == kStatusOk;
    if (!response.succeeded)
        response.error = result == CURLE_OK ? "status " + std::to_string(response.status) : curl_easy_strerror(result);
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
    cancelAll();
    curl_global_cleanup();
}

void Http::get(std::string url, std::string tag, Callback callback) {
    Request& request = *requests_.emplace_back(std::make_unique<Request>());
    request.callback = std::move(callback);
    request.response.tag = std::move(tag);
    request.worker = std::jthread{[&request, url = std::move(url), authority = authorityFile_](std::stop_token stop) {
        fetch(url, authority, std::move(stop), request.response);
        request.ended = true;
    }};
}

void Http::deliver() {
    // Callbacks may start and cancel requests, so the list is searched afresh for each.
    for (std::size_t left = requests_.size(); left > 0; --left) {
        const auto next = std::ranges::find_if(requests_, [](const auto& request) { return request->ended.load(); });
        if (next == requests_.end()) return;
        const std::unique_ptr<Request> request = std::move(*next);
        requests_.erase(next);
        if (request->callback) request->callback(request->response);
    }
}

bool Http::isWaiting() const {
    return !std::ranges::all_of(requests_, [](const auto& request) { return request->ended.load(); });
}

void Http::cancelAll() {
    for (const auto& request : requests_) request->worker.request_stop();
    requests_.clear();
}

}  // namespace oblin::engine
