/*
 * Connects a plain socket through libcurl and moves raw bytes over it. open has to succeed before
 * send and recv_binary, which return 0 for "nothing right now" and nullopt for a connection that
 * is unusable. The curl handle owns the socket, so the descriptor is dropped along with it.
 */
#include "net/socket/Connection.h"

#include <curl/curl.h>

#include <array>

namespace oblin::tvel {
namespace {

constexpr long kConnectTimeoutSeconds = 3;

void configure(CURL* curl, const std::string& address) {
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    // Of curl's protocols this is the one that connects without a greeting, whatever the host's name suggests.
    curl_easy_setopt(curl, CURLOPT_DEFAULT_PROTOCOL, "http");
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http");
    // An empty proxy also overrides any proxy set in the environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kConnectTimeoutSeconds);
}

}  // namespace

void Connection::Cleanup::operator()(void* handle) const {
    curl_easy_cleanup(handle);
}

std::string Connection::open(const std::string& address) {
    close();
    handle_.reset(curl_easy_init());
    CURL* curl = handle_.get();
    if (!curl) return curl_easy_strerror(CURLE_FAILED_INIT);
    configure(curl, address);

    std::array<char, CURL_ERROR_SIZE> details{};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, details.data());
    CURLcode result = curl_easy_perform(curl);
    // The handle outlives this local buffer, so curl must forget it before the method returns.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    if (result == CURLE_OK) result = curl_easy_getinfo(curl, CURLINFO_ACTIVESOCKET, &descriptor_);
    if (result == CURLE_OK && isOpen()) return {};
    close();
    return details.front() ? details.data() : curl_easy_strerror(result == CURLE_OK ? CURLE_COULDNT_CONNECT : result);
}

void Connection::close() {
    handle_.reset();
    descriptor_ = -1;
}

std::optional<std::size_t> Connection::send(FrameView bytes) {
    if (!isOpen()) return std::nullopt;
    std::size_t sent = 0;
    const CURLcode result = curl_easy_send(handle_.get(), bytes.data(), bytes.size(), &sent);
    // A full socket buffer is no failure and returns 0. A send may also be partial: 300 of 1000
    // bytes leaves 700 for the caller to send again.
    if (result != CURLE_OK && result != CURLE_AGAIN) return std::nullopt;
    return sent;
}

std::optional<std::size_t> Connection::recv_binary(std::span<std::uint8_t> buffer) {
    if (!isOpen()) return std::nullopt;
    std::size_t received = 0;
    const CURLcode result = curl_easy_recv(handle_.get(), buffer.data(), buffer.size(), &received);
    if (result == CURLE_AGAIN) return 0;
    // Success with zero bytes means that the peer has closed, so the buffer passed in must not be
    // empty.
    if (result != CURLE_OK || received == 0) return std::nullopt;
    return received;
}

}  // namespace oblin::tvel
