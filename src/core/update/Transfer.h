// The updater's two kinds of transfer. Both block, and both verify the server's certificate.
#pragma once

#include <atomic>
#include <optional>
#include <stop_token>
#include <string>

namespace oblin {

struct Transfer {
    enum class Outcome { Done, NetworkFailed, FileFailed };

    std::string url;
    // Trusted in place of the system's authorities, unless empty.
    std::string authorityFile;

    // Nothing when the transfer failed, which is also when the server answered with an error page.
    std::optional<std::string> fetchText() const;
    // Over https only. It resumes a file that is there, and leaves what it got for the next try.
    Outcome downloadTo(const std::string& path, std::atomic<float>& percent, std::stop_token stop) const;
};

}  // namespace oblin
