/*
 * Wraps one curl easy handle: the constructor sets the options that hold for the whole request,
 * and perform() adds the callbacks and blocks until the transfer ends. Two plain functions carry
 * curl's C callbacks over to the std::function objects. The result code is kept, so that failure()
 * can put it into words together with the status.
 */
#include "engine/io/HttpRequest.h"

namespace oblin::engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr std::size_t kLargestBody = 16 << 20;

std::size_t toSink(char* bytes, std::size_t, std::size_t count, void* sink) {
    // Any count other than the one given makes curl fail the transfer, so a refusal answers 0.
    return (*static_cast<HttpRequest::Sink*>(sink))({bytes, count}) ? count : 0;
}

int toProgress(void* progress, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    return (*static_cast<HttpRequest::Progress*>(progress))(received, total) ? 0 : 1;
}

}  // namespace

HttpRequest::HttpRequest(const std::string& url, const std::string& authorityFile)
    : handle_(curl_easy_init(), curl_easy_cleanup) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    if (!authorityFile.empty()) set(CURLOPT_CAINFO, authorityFile.c_str());
}

bool HttpRequest::perform(Sink sink, Progress progress) {
    set(CURLOPT_WRITEFUNCTION, &toSink);
    set(CURLOPT_WRITEDATA, &sink);
    set(CURLOPT_NOPROGRESS, progress ? 0L : 1L);
    set(CURLOPT_XFERINFOFUNCTION, &toProgress);
    set(CURLOPT_XFERINFODATA, &progress);
    // curl holds the addresses of the parameters `sink` and `progress`, which live only until this
    // method returns.
    result_ = curl_easy_perform(handle_.get());
    return result_ == CURLE_OK;
}

bool HttpRequest::performInto(std::string& body, Progress progress) {
    // The piece is appended before the check, so a refused body still holds what arrived,
    // including the piece that passed 16 MiB.
    return perform([&](std::string_view bytes) { return body.append(bytes).size() <= kLargestBody; },
                   std::move(progress));
}

long HttpRequest::status() const {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

std::string HttpRequest::header(const char* name) const {
    constexpr int kLastAnswer = -1;
    curl_header* found = nullptr;
    return curl_easy_header(handle_.get(), name, 0, CURLH_HEADER, kLastAnswer, &found) == CURLHE_OK ? found->value : "";
}

std::string HttpRequest::failure() const {
    // A 404 gives "status 404"; a timeout before any answer has status 0 and gives curl's own
    // words.
    const bool refused = status() >= 400 || result_ == CURLE_OK;
    return refused ? "status " + std::to_string(status()) : curl_easy_strerror(result_);
}

}  // namespace oblin::engine
