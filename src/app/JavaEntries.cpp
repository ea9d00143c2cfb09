// Loading the library into a Java machine installs the Java host, and offers the entries of Entries.h as the static
// native methods of the class com.tavelin.oblin.Engine.
#include "app/Entries.h"
#include "host/JavaHost.h"

namespace {

constexpr char kEngineClass[] = "com/tavelin/oblin/Engine";

template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(+function)};
}

void offerEntries(JNIEnv& java) {
    const JNINativeMethod entries[] = {
        native("start", "(II)V", [](JNIEnv*, jclass, jint width, jint height) { oblin_start(width, height); }),
        native("frame", "(DII)Z",
               [](JNIEnv*, jclass, jdouble seconds, jint width, jint height) -> jboolean {
                   return oblin_frame(seconds, width, height);
               }),
        native("touch", "(IIFF)V",
               [](JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
                   oblin_touch(static_cast<OblinTouchPhase>(phase), finger, x, y);
               }),
        native("text", "(Ljava/lang/String;)V",
               [](JNIEnv* caller, jclass, jstring text) { oblin_text(oblin::fromJava(*caller, text).c_str()); }),
        native("backKey", "()V", [](JNIEnv*, jclass) { oblin_back_key(); }),
        native("background", "()V", [](JNIEnv*, jclass) { oblin_background(); }),
        native("foreground", "()V", [](JNIEnv*, jclass) { oblin_foreground(); }),
    };
    // A host without that class calls the entries from native code of its own.
    if (jclass engine = java.FindClass(kEngineClass)) java.RegisterNatives(engine, entries, std::size(entries));
    java.ExceptionClear();
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    static oblin::JavaHost host(*machine);
    oblin::Host::install(&host);
    if (JNIEnv* java = nullptr; machine->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) == JNI_OK) {
        offerEntries(*java);
    }
    return JNI_VERSION_1_6;
}
