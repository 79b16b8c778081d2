// The Java bridge: a registry the host fills, looked up afresh at every call.
#include "engine/java/JavaBridge.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {

namespace {
// What JavaMethodInfo::env points at once a look-up succeeds; only its being set matters.
int environment = 0;
}  // namespace

JavaBridge& JavaBridge::instance() {
    // The object is never deleted, so calls made while statics are torn down still find it.
    static auto* bridge = new JavaBridge;
    return *bridge;
}

void JavaBridge::registerStaticMethod(const std::string& classPath, const std::string& name,
                                      const std::string& signature, Method method) {
    // Registering the same three strings again replaces the method in its slot. Its index stays
    // the same, so a JavaMethodInfo looked up earlier reaches the new function.
    for (Entry& e : methods) {
        if (e.classPath == classPath && e.name == name && e.signature == signature) {
            e.method = std::move(method);
            return;
        }
    }
    methods.push_back({classPath, name, signature, std::move(method)});
}

void JavaBridge::unregisterAll() {
    // Local references and their numbering are kept. Method indices from earlier look-ups no
    // longer match the table, so look up again after this.
    methods.clear();
}

// Class and method are searched separately so that the log can tell which one is absent. On
// failure info is left as it was and no reference is made; the attempt still counts in
// lookupCount().
bool JavaBridge::getStaticMethodInfo(JavaMethodInfo& info, const std::string& classPath,
                                     const std::string& name, const std::string& signature) {
    ++lookups;
    auto inClass = [&](const Entry& e) { return e.classPath == classPath; };
    auto cls = std::find_if(methods.begin(), methods.end(), inClass);
    if (cls == methods.end()) {
        log("java: class '" + classPath + "' not found; the call to " + name + " is skipped");
        return false;
    }
    auto method = std::find_if(methods.begin(), methods.end(), [&](const Entry& e) {
        return inClass(e) && e.name == name && e.signature == signature;
    });
    if (method == methods.end()) {
        log("java: method " + name + " " + signature + " not found in '" + classPath +
            "'; the call is skipped");
        return false;
    }
    // The class reference is a live entry like a string's, so each successful look-up needs a
    // deleteLocalRef(info.classID) once the calls are done.
    const JavaRef ref = nextRef++;
    localRefs[ref] = int(cls - methods.begin());
    info.env = &environment;
    info.classID = ref;
    // The position in the table: the third method registered gets 2.
    info.methodID = int(method - methods.begin());
    return true;
}

void JavaBridge::callStaticVoidMethod(const JavaMethodInfo& info,
                                      const std::vector<JavaArg>& args) {
    callStaticBooleanMethod(info, args);
}

bool JavaBridge::callStaticBooleanMethod(const JavaMethodInfo& info,
                                         const std::vector<JavaArg>& args) {
    auto cls = localRefs.find(info.classID);
    // The class reference must still be live here, so release it after the call and not before. A
    // default JavaMethodInfo is refused too, having a null env and methodID -1.
    if (!info.env || cls == localRefs.end() || info.methodID < 0 ||
        std::size_t(info.methodID) >= methods.size()) {
        log("java: call with a method that was not looked up; nothing is called");
        return false;
    }
    std::vector<JavaValue> values;
    for (const JavaArg& arg : args) {
        std::visit(
            [&](auto v) {
                // JavaRef is unsigned, which keeps it a different type from a plain int argument;
                // an int passed by mistake would not be resolved.
                if constexpr (std::is_same_v<decltype(v), JavaRef>) {
                    // Strings arrive resolved; any other reference arrives as nothing.
                    auto it = localRefs.find(v);
                    const auto* text =
                        it == localRefs.end() ? nullptr : std::get_if<std::string>(&it->second);
                    // An unresolved reference still fills its place with an empty value, so later
                    // arguments keep their positions.
                    values.push_back(text ? JavaValue(*text) : JavaValue());
                } else {
                    values.emplace_back(v);
                }
            },
            arg);
    }
    // A copy: the method may register or unregister methods while it runs.
    Method method = methods[std::size_t(info.methodID)].method;
    // Calling an empty std::function would throw, so one registered without a body answers false.
    return method ? method(values) : false;
}

JavaRef JavaBridge::newStringUTF(const std::string& text) {
    // The same text twice gives two references, each to be released.
    const JavaRef ref = nextRef++;
    localRefs[ref] = text;
    return ref;
}

void JavaBridge::deleteLocalRef(JavaRef ref) {
    // Null is accepted silently. Numbering starts at 1, so 0 is not handed out as the first
    // reference.
    if (localRefs.erase(ref) == 0 && ref != 0)
        log("java: deleteLocalRef of a reference that is not live");
}

}  // namespace engine
