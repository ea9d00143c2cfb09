/*
 * Starts a Java virtual machine inside the test process and lets a Java host class load and drive
 * the game library. A copy of the sample package with changed settings is made first, and the
 * window is opened before the machine starts. The host's answer and a file copied into storage
 * show the result.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <filesystem>

#include "base/File.h"
#include "base/Text.h"
#include "support/engine/Driver.h"
#include "support/engine/OffscreenWindow.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {
namespace {

namespace fs = std::filesystem;

// The sample pack as a build that logs in through the host, with no splash and no servers.
void makePackage(const TempFolder& home) {
    const std::string assets = buildFolder() + "/package/assets";
    fs::copy(assets, home / "assets", fs::copy_options::recursive);
    fs::remove(home / "assets/100/app");
    fs::remove(home / "assets/100/server.ini");
    // The two settings are put in front of the sample's own text, which is kept whole.
    home.write("assets/100/app", "IS_SDK_VERSION=1;IS_NEED_STARTUP_PAGE=0;" + *readFile(assets + "/100/app"));
    home.write("assets/100/server.ini", replaceAll(*readFile(assets + "/100/server.ini"), ":1700", ":"));
}

TEST(JavaHost, DrivesTheLibraryThroughCopyAndLoginWithCallbacksFromItsOwnThreads) {
    const TempFolder home;
    makePackage(home);
    openOffscreenWindow();

    // The option structure takes a mutable char pointer, hence named strings that live until the
    // machine is created.
    std::string classPath = "-Djava.class.path=" OBLIN_JAVA_HOST;
    std::string strict = "-Xcheck:jni";
    JavaVMOption options[] = {{classPath.data()}, {strict.data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options};
    JavaVM* machine = nullptr;
    JNIEnv* java = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&java), &arguments), JNI_OK);

    jclass host = java->FindClass("com/tavelin/oblin/oblin");
    ASSERT_TRUE(host);
    jmethodID play = java->GetStaticMethodID(host, "play", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    jobject asked =
        java->CallStaticObjectMethod(host, play, java->NewStringUTF((buildFolder() + "/bin/liboblin.so").c_str()),
                                     java->NewStringUTF(home.path().c_str()));
    // Printed before the assertion, which would otherwise end the test without the Java error.
    if (java->ExceptionCheck()) java->ExceptionDescribe();
    ASSERT_TRUE(asked);

    EXPECT_STREQ(java->GetStringUTFChars(static_cast<jstring>(asked), nullptr), "copy copy login login getUID ");
    // The folder's name holds a character outside the basic plane, which JNI's modified UTF-8
    // encodes differently from plain UTF-8.
    EXPECT_TRUE(fileExists(home / "card\U0001F0CF/OBLINRes/version.xml"));
}

}  // namespace
}  // namespace oblin::test
