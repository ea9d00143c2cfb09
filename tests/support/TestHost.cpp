/*
 * Answers the game's requests from the switches a test sets, records them, and hands on to
 * FolderHost those that are really to be carried out.
 */
#include "support/TestHost.h"

namespace oblin::test {

TestHost::TestHost(desktop::Options options) : FolderHost{std::move(options)} {
    install(this);
}

TestHost::~TestHost() {
    install(nullptr);
}

std::string TestHost::externalStoragePath() {
    return storagePresent ? FolderHost::externalStoragePath() : "";
}

void TestHost::copyPackagedResources() {
    // With `failingCopies` at 2, the first and second requests fail and the third goes on to the
    // switches below.
    if (++copiesAsked <= failingCopies) return hostSignals().onCopyComplete(HostSignals::kCopyFailed);
    if (!endsCopies) return;
    if (copiesFiles) return FolderHost::copyPackagedResources();
    hostSignals().onCopyComplete(HostSignals::kCopySucceeded);
}

void TestHost::openAccountLogin() {
    ++loginsAsked;
    if (logsIn) FolderHost::openAccountLogin();
}

void TestHost::showMessageBox(const std::string& message, const std::string& title) {
    messageBoxes.push_back(title + ": " + message);
}

}  // namespace oblin::test
