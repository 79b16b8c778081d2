// Desktop stand-ins for the exit dialogue, the advertisements and the link opener.
#include "host/desktop/JavaSide.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/java/JavaBridge.h"

namespace desktop {

namespace {
// Registers callbacks on the shared Java bridge that answer the game's static Java calls, and
// keeps the counters and link lists that the header's getters read. Control enters through the
// bridge: advertisement calls only count, log or note a time, the exit call is passed to a hook,
// and a link must pass a check before the hook that opens it is asked. The request time written by
// one callback is read by another to decide whether the interstitial counts as closed.
const char* const kApp = SUDSBURY_APP_ACTIVITY_CLASS;
const char* const kEngine = SUDSBURY_ENGINE_ACTIVITY_CLASS;
}  // namespace

JavaSide::JavaSide(InterstitialPolicy p, Hooks h) : policy(p), hooks(std::move(h)) {
    registerAll();
}

// The registered callbacks hold `this`, so they must leave the bridge before the members they use
// are gone.
JavaSide::~JavaSide() {
    engine::JavaBridge::instance().unregisterAll();
}

void JavaSide::registerAll() {
    auto& bridge = engine::JavaBridge::instance();
    using Args = std::vector<engine::JavaValue>;
    bridge.registerStaticMethod(kApp, "showExitDialogue", "()V", [this](const Args&) {
        ++dialogues;
        if (hooks.exitDialogue) hooks.exitDialogue();
        return false;
    });
    bridge.registerStaticMethod(kApp, "showAddBanner", "()V", [this](const Args&) {
        if (banners++ == 0)
            engine::log("host: no advertisements on desktop, the banner stays empty");
        return false;
    });
    bridge.registerStaticMethod(kApp, "requestNewInterstitial", "()V", [this](const Args&) {
        ++requests;
        // Resetting the count lets the first show after each request log again; the banner's
        // message is logged once per object.
        shows = 0;
        requestedAt = hooks.clock ? hooks.clock() : 0;
        return false;
    });
    bridge.registerStaticMethod(kApp, "showAdmobInterstitial", "()V", [this](const Args&) {
        if (shows++ == 0) engine::log("host: no advertisements on desktop, no interstitial shown");
        return false;
    });
    bridge.registerStaticMethod(kApp, "isInterstialClosed", "()Z",
                                [this](const Args&) { return interstitialClosed(); });
    bridge.registerStaticMethod(kEngine, "openURL", "(Ljava/lang/String;)V", [this](const Args& a) {
        // A missing or non-string argument becomes empty text, which the length check refuses.
        const std::string* url = a.empty() ? nullptr : std::get_if<std::string>(&a.front());
        openURL(url ? *url : std::string());
        return false;
    });
}

bool JavaSide::interstitialClosed() const {
    switch (policy.kind) {
        case InterstitialPolicy::Kind::Never:
            return false;
        case InterstitialPolicy::Kind::Now:
            return true;
        case InterstitialPolicy::Kind::After:
            break;
    }
    // The initial -1 means nothing was requested yet, so the answer stays false. With after:3, a
    // request at 10.0 counts as closed from 13.0 on, and a newer request restarts the wait.
    if (requestedAt < 0) return false;
    double now = hooks.clock ? hooks.clock() : 0;
    return now - requestedAt >= policy.seconds;
}

bool JavaSide::isAcceptableLink(const std::string& url) {
    static const std::string scheme = "https://";
    // Demanding more than the scheme's eight characters also makes the read of url[8] below valid.
    if (url.size() <= scheme.size() || url.size() > 2048) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    auto printable = [](unsigned char c) { return c > 0x20 && c < 0x7f; };
    if (!std::all_of(url.begin(), url.end(), printable)) return false;
    char first = url[scheme.size()];
    return first != '/' && first != '?' && first != '#';
}

void JavaSide::openURL(const std::string& url) {
    if (!isAcceptableLink(url)) {
        refused.push_back(url);
        engine::log("host: refusing to open '" + url + "': only https links are opened");
        return;
    }
    // Recorded before the hook is asked, so `opened` also holds links that failed to open.
    opened.push_back(url);
    if (!hooks.openLink || !hooks.openLink(url)) engine::log("host: could not open '" + url + "'");
}

}  // namespace desktop
