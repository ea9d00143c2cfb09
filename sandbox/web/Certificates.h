// The update server's certificate, and the authority that a client must trust to accept it.
#pragma once

#include <filesystem>

namespace sandbox {

struct Certificates {
    std::filesystem::path authority;
    std::filesystem::path server;
    std::filesystem::path serverKey;

    /// Those in `folder`, made first if they are not there. The authority's key is never stored, so it signs no other.
    static Certificates in(const std::filesystem::path& folder);
};

}  // namespace sandbox
