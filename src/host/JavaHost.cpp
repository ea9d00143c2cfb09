/*
 * Carries the host requests over to Java and takes Java's callbacks in. Each request builds a
 * temporary Call, which attaches the thread, opens a local frame, finds the class and method,
 * makes the call and closes the frame at the end of the statement. A step that fails leaves
 * method_ null, and run, passes and text then fall back to their defaults. The exported functions
 * at the end run the other way and only update the shared HostSignals.
 */
#include "host/JavaHost.h"

#include "base/Log.h"
#include "base/Utf8.h"

namespace oblin {
namespace {

constexpr char kHostClass[] = "com/tavelin/oblin/oblin";
// Enough for the calls below, which hold three at most: the class, the activity and a path or
// answer, or the class and two strings.
constexpr jint kLocalReferences = 8;

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPaired = 0x10000;

}  // namespace

std::string fromJava(JNIEnv& java, jstring text) {
    std::vector<jchar> units(text ? static_cast<std::size_t>(java.GetStringLength(text)) : 0);
    if (!units.empty()) java.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string bytes;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The subtraction is unsigned: a unit below the range wraps to a huge value, so one
        // comparison with kSurrogateCount checks both ends.
        const char32_t high = units[i] - kHighSurrogates;
        // After the last unit, kSurrogateCount stands in as a value that fails the test, so a
        // trailing high surrogate is not paired.
        const char32_t low = i + 1 < units.size() ? units[i + 1] - kLowSurrogates : kSurrogateCount;
        const bool paired = high < kSurrogateCount && low < kSurrogateCount;
        // D83D DE00 gives high 0x3D and low 0x200, so 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. An
        // unpaired surrogate is encoded on its own.
        bytes += utf8::encode(paired ? kFirstPaired + high * kSurrogateCount + low : units[i]);
        if (paired) ++i;
    }
    return bytes;
}

jstring toJava(JNIEnv& java, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t code : utf8::decode(text)) {
        const bool paired = code >= kFirstPaired;
        if (paired) units.push_back(static_cast<jchar>(kHighSurrogates + (code - kFirstPaired) / kSurrogateCount));
        // The low half needs no subtraction of kFirstPaired, which is a multiple of 0x400: 0x1F600
        // % 0x400 is 0x200, giving DE00.
        units.push_back(static_cast<jchar>(paired ? kLowSurrogates + code % kSurrogateCount : code));
    }
    return java.NewString(units.data(), static_cast<jsize>(units.size()));
}

// One call into the host. Its local references, and any exception, end with it.
class JavaHost::Call {
public:
    Call(JavaVM& machine, Kind kind, const char* name, const char* signature) : name_(name) {
        // Attaching a thread that is already attached changes nothing. A daemon thread does not
        // hold up the machine's shutdown. On failure framed_ stays false, so the destructor leaves
        // java_ alone.
        if (machine.AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&java_), nullptr) != JNI_OK) return;
        // A native thread may never return to Java, which is when local references would otherwise
        // be freed; without the frame they would pile up.
        framed_ = java_->PushLocalFrame(kLocalReferences) == JNI_OK;
        class_ = framed_ ? java_->FindClass(kHostClass) : nullptr;
        if (class_ && kind == Static) {
            method_ = java_->GetStaticMethodID(class_, name, signature);
        } else if (class_ && findActivity()) {
            method_ = java_->GetMethodID(class_, name, signature);
        }
        // A failed lookup leaves an exception pending, and most JNI functions must not be called
        // until it is cleared.
        java_->ExceptionClear();
    }
    ~Call() {
        if (framed_) java_->PopLocalFrame(nullptr);
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    template <class... Arguments>
    void run(const Arguments&... arguments) {
        if (!method_) return;
        // With a method found, activity_ is set only for OnActivity calls, so it also tells which
        // form of call fits the method.
        if (activity_) {
            java_->CallVoidMethod(activity_, method_, pass(arguments)...);
        } else {
            java_->CallStaticVoidMethod(class_, method_, pass(arguments)...);
        }
        threw();
    }

    // A check that cannot be made passes.
    template <class... Arguments>
    bool passes(const Arguments&... arguments) {
        if (!method_) return true;
        const bool answer = java_->CallStaticBooleanMethod(class_, method_, pass(arguments)...);
        // threw() comes first because it must clear the exception, and the answer means nothing
        // after one.
        return threw() || answer;
    }

    std::string text() {
        if (!method_) return {};
        jobject answer =
            activity_ ? java_->CallObjectMethod(activity_, method_) : java_->CallStaticObjectMethod(class_, method_);
        // A null answer becomes an empty text in fromJava. The copy is made while the frame still
        // holds the Java string.
        return threw() ? "" : fromJava(*java_, static_cast<jstring>(answer));
    }

private:
    bool findActivity() {
        jmethodID getActivity = java_->GetStaticMethodID(class_, "getActivity", "()Ljava/lang/Object;");
        activity_ = getActivity ? java_->CallStaticObjectMethod(class_, getActivity) : nullptr;
        // The exception check must precede IsInstanceOf, which may not run with one pending. The
        // type is tested because getActivity is declared to return a plain Object, while the
        // method is looked up in class_.
        return !java_->ExceptionCheck() && activity_ && java_->IsInstanceOf(activity_, class_);
    }

    bool threw() {
        if (!java_->ExceptionCheck()) return false;
        java_->ExceptionClear();
        logError("The host's {} threw an exception", name_);
        return true;
    }

    jstring pass(const std::string& text) { return toJava(*java_, text); }
    // Takes showKeyboard's bool too, promoted to int, which is how variable arguments carry a
    // jboolean.
    jint pass(int number) { return number; }

    const char* name_;
    JNIEnv* java_ = nullptr;
    jclass class_ = nullptr;
    jobject activity_ = nullptr;
    jmethodID method_ = nullptr;
    bool framed_ = false;
};

std::string JavaHost::text(Kind kind, const char* method) {
    return Call(machine_, kind, method, "()Ljava/lang/String;").text();
}

bool JavaHost::hasExternalStorage() {
    return Call(machine_, Static, "isExistSDCard", "()Z").passes();
}

bool JavaHost::hasFreeSpace(int needed) {
    return Call(machine_, Static, "isAvaiableSpace", "(I)Z").passes(needed);
}

void JavaHost::copyPackagedResources() {
    Call(machine_, OnActivity, "copyFilesToSdCard", "()V").run();
}

void JavaHost::installPackage(const std::string& path) {
    Call(machine_, OnActivity, "installApp", "(Ljava/lang/String;)V").run(path);
}

void JavaHost::makeDifference() {
    Call(machine_, Static, "make", "()V").run();
}

void JavaHost::openAccountLogin() {
    Call(machine_, Static, "openSDKLogin", "()V").run();
}

void JavaHost::showMessageBox(const std::string& message, const std::string& title) {
    Call(machine_, Static, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V").run(message, title);
}

void JavaHost::showKeyboard(bool shown) {
    Call(machine_, Static, "showKeyboard", "(Z)V").run(shown);
}

}  // namespace oblin

// The host's callbacks, from any thread.
extern "C" {

// Java finds these by name, so package, class and method must keep matching the symbol.
JNIEXPORT void JNICALL Java_com_tavelin_oblin_CopyResCall_loginSuccCall(JNIEnv*, jobject) {
    oblin::hostSignals().onLoginSucceeded();
}

JNIEXPORT void JNICALL Java_com_tavelin_oblin_CopyResCall_copySingleFileCall(JNIEnv*, jobject) {
    oblin::hostSignals().onFileCopied();
}

JNIEXPORT void JNICALL Java_com_tavelin_oblin_CopyResCall_copyCompleteCall(JNIEnv*, jobject, jint result) {
    oblin::hostSignals().onCopyComplete(result);
}
}
