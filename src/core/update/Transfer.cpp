/*
 * Carries out the updater's requests with libcurl options set on an HttpRequest. fetchText()
 * collects a short answer in memory, while downloadTo() hands its request to a Download, which
 * appends to a file. Download measures what is on disk and asks for the rest, accept() judges
 * status and headers before a byte is stored, and run() finally decides whether the file is done,
 * kept for resuming or removed. offset_ ties these steps together: it is the number of bytes on
 * disk that the answer continues from.
 */
#include "core/update/Transfer.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "base/File.h"
#include "base/Log.h"
#include "engine/io/HttpRequest.h"

namespace oblin {
namespace {

using engine::HttpRequest;

constexpr long kWhole = 200;
constexpr long kPartial = 206;
constexpr long kRangeRefused = 416;

class Download {
public:
    Download(HttpRequest& request, const std::string& path) : request_(request), path_(path) {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(path, missing);
        offset_ = missing ? 0 : static_cast<std::int64_t>(size);
        // With 1000 bytes on disk the range is "1000-", meaning everything from byte 1000 on.
        if (offset_ > 0) request.set(CURLOPT_RANGE, fmt::format("{}-", offset_).c_str());
        file_.open(path, std::ios::binary | std::ios::app);
    }

    Transfer::Outcome run(std::atomic<float>& percent, const std::stop_token& stop,
                          const std::function<void()>& opened) {
        if (!file_) return Transfer::Outcome::FileFailed;
        if (opened) opened();
        // Nothing is shown of a file whose size is not known.
        const auto report = [&](std::int64_t received, std::int64_t total) {
            // received and total cover this answer only. With 1000 bytes on disk, 3000 to come and
            // 500 received, the result is 1500 of 4000, or 37.5 percent.
            const auto whole = static_cast<double>(total + offset_);
            percent = total > 0 ? static_cast<float>(static_cast<double>(received + offset_) / whole * 100) : 0;
            return !stop.stop_requested();
        };
        const bool performed = request_.perform([this](std::string_view bytes) { return store(bytes); }, report);
        // Also when nothing came: an answer that fell silent was not a refusal.
        const bool completed = accept() && performed;
        file_.close();
        // A failed write makes store() return false, so the file is tested before the network is
        // blamed.
        if (!file_) return Transfer::Outcome::FileFailed;
        if (completed || wasAlreadyWhole()) return Transfer::Outcome::Done;

        logWarning("The download of {} failed: {}", path_, request_.failure());
        const bool rangeRefused = request_.status() == kRangeRefused || (request_.status() == kPartial && !accepted_);
        // A part that the server will not continue is removed, so that the next try starts from
        // zero, and so is the file of a fresh download whose answer was not accepted. After other
        // failures, such as a status of 500 with 1000 bytes on disk, the part stays for resuming.
        if (rangeRefused || (offset_ == 0 && !accepted_)) removeFile(path_);
        return Transfer::Outcome::NetworkFailed;
    }

private:
    // Whether the answer is the file, or the part of it that was asked for.
    bool accept() {
        if (accepted_) return true;
        if (request_.status() == kWhole) {
            // A status of 200 brings the file from its first byte, so the old part is truncated;
            // appending would join two copies. Setting offset_ to 0 also makes the percentage
            // count from the start.
            if (std::exchange(offset_, 0) > 0) file_ = std::ofstream(path_, std::ios::binary | std::ios::trunc);
            accepted_ = true;
        } else if (request_.status() == kPartial) {
            // For an offset of 1000, "bytes 1000-3999/4000" is accepted. The dash in the prefix
            // keeps 10000 from matching, and a part that starts elsewhere would corrupt the file.
            accepted_ = request_.header("Content-Range").starts_with(fmt::format("bytes {}-", offset_));
        }
        return accepted_;
    }

    // Flushing each piece makes a write error show at once.
    bool store(std::string_view bytes) { return accept() && file_.write(bytes.data(), std::ssize(bytes)).flush(); }

    bool wasAlreadyWhole() const {
        return request_.status() == kRangeRefused && offset_ > 0 &&
               request_.header("Content-Range") == fmt::format("bytes */{}", offset_);
    }

    HttpRequest& request_;
    // Only a reference, so the caller's string must outlive this object.
    const std::string& path_;
    std::ofstream file_;
    std::int64_t offset_ = 0;
    bool accepted_ = false;
};

}  // namespace

std::optional<std::string> Transfer::fetchText() const {
    HttpRequest request(url, authorityFile);
    request.set(CURLOPT_CONNECTTIMEOUT, limits.checkConnectSeconds);
    request.set(CURLOPT_TIMEOUT, limits.checkSeconds);
    std::string text;
    if (request.performInto(text) && (request.status() == kWhole || request.status() == kPartial)) return text;
    logWarning("The version check at {} failed: {}", url, request.failure());
    return std::nullopt;
}

Transfer::Outcome Transfer::downloadTo(const std::string& path, std::atomic<float>& percent, std::stop_token stop,
                                       const std::function<void()>& opened) const {
    HttpRequest request(url, authorityFile);
    request.set(CURLOPT_PROTOCOLS_STR, "https");
    request.set(CURLOPT_CONNECTTIMEOUT, limits.downloadConnectSeconds);
    // Together these two give up after downloadSilenceSeconds below one byte a second, without
    // limiting the total time.
    request.set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    request.set(CURLOPT_LOW_SPEED_TIME, limits.downloadSilenceSeconds);
    return Download(request, path).run(percent, stop, opened);
}

}  // namespace oblin
