/*
 * Holds one borrowed delegate and falls back to a shared idle one, so callers need no null test.
 */
#include "net/NetworkDelegate.h"

namespace oblin {
namespace {

NetworkDelegate* installed = nullptr;

}  // namespace

NetworkDelegate& NetworkDelegate::current() {
    static NetworkDelegate idle;
    return installed ? *installed : idle;
}

void NetworkDelegate::install(NetworkDelegate* delegate) {
    installed = delegate;
}

}  // namespace oblin
