// The updater's two kinds of transfer. Both block, and both verify the server's certificate.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace oblin {

struct Transfer {
    enum class Outcome { Done, NetworkFailed, FileFailed };

    // A version check holds up the frame loop, so it may take a few seconds in all; a download may take as long as
    // it keeps receiving.
    struct Limits {
        long checkConnectSeconds = 3;
        long checkSeconds = 10;
        long downloadConnectSeconds = 30;
        long downloadSilenceSeconds = 30;
    };

    std::string url;
    // Trusted in place of the system's authorities, unless empty.
    std::string authorityFile;
    Limits limits;

    // Nothing when the transfer failed, which is also when the server answered with an error page.
    std::optional<std::string> fetchText() const;
    // Over https only. It resumes a file that is there, and leaves what it got for the next try. `opened`, unless
    // empty, is called once the file is open.
    Outcome downloadTo(const std::string& path, std::atomic<float>& percent, std::stop_token stop,
                       const std::function<void()>& opened = {}) const;
};

}  // namespace oblin
