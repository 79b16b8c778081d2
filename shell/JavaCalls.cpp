// Every call: look up, call, release the strings made for it and then the class reference.
#include "shell/JavaCalls.h"

#include "engine/java/JavaBridge.h"

namespace java {
namespace {

// Wraps static Java methods as plain functions, with the method signature given as a JNI
// descriptor. Calls without arguments or result share one helper, while the boolean query and the
// link opener run the same steps themselves. A failed look-up returns before any reference needs
// releasing.
void callVoid(const char* classPath, const char* name) {
    auto& bridge = engine::JavaBridge::instance();
    engine::JavaMethodInfo info;
    if (!bridge.getStaticMethodInfo(info, classPath, name, "()V")) return;
    bridge.callStaticVoidMethod(info);
    bridge.deleteLocalRef(info.classID);
}

}  // namespace

void showExitDialogue() {
    callVoid(appActivityClass, "showExitDialogue");
}
void showAddBanner() {
    callVoid(appActivityClass, "showAddBanner");
}
void requestNewInterstitial() {
    callVoid(appActivityClass, "requestNewInterstitial");
}
void showAdmobInterstitial() {
    callVoid(appActivityClass, "showAdmobInterstitial");
}

// An empty result means the question could not be asked, which differs from false; the loading
// tick relies on this to keep its last known answer.
std::optional<bool> isInterstialClosed() {
    auto& bridge = engine::JavaBridge::instance();
    engine::JavaMethodInfo info;
    if (!bridge.getStaticMethodInfo(info, appActivityClass, "isInterstialClosed", "()Z")) {
        return std::nullopt;
    }
    bool closed = bridge.callStaticBooleanMethod(info);
    bridge.deleteLocalRef(info.classID);
    return closed;
}

void openURL(const std::string& url) {
    auto& bridge = engine::JavaBridge::instance();
    engine::JavaMethodInfo info;
    if (!bridge.getStaticMethodInfo(info, engineActivityClass, "openURL",
                                    "(Ljava/lang/String;)V")) {
        return;
    }
    engine::JavaRef link = bridge.newStringUTF(url);
    bridge.callStaticVoidMethod(info, {link});
    // The string is released only after the call that takes it as an argument.
    bridge.deleteLocalRef(link);
    bridge.deleteLocalRef(info.classID);
}

}  // namespace java
