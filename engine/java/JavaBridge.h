// The way to the app's Java part: static methods looked up by class path, name and signature.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using JavaRef = std::uint32_t;  // a local reference; 0 is null

// What a Java method receives: strings arrive resolved from their local references.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;
// Arguments as the game passes them: strings travel as local references.
using JavaArg = std::variant<bool, int, float, JavaRef>;

struct JavaMethodInfo {
    void* env = nullptr;
    JavaRef classID = 0;
    int methodID = -1;
};

class JavaBridge {
public:
    // The host's side: what the Java part offers. The result is used by boolean methods.
    using Method = std::function<bool(const std::vector<JavaValue>& args)>;

    static JavaBridge& instance();

    void registerStaticMethod(const std::string& classPath, const std::string& name,
                              const std::string& signature, Method method);
    void unregisterAll();

    // Fills info with fresh local references; false (and one engine log line) when the class or
    // the method is not there.
    bool getStaticMethodInfo(JavaMethodInfo& info, const std::string& classPath,
                             const std::string& name, const std::string& signature);
    void callStaticVoidMethod(const JavaMethodInfo& info, const std::vector<JavaArg>& args = {});
    bool callStaticBooleanMethod(const JavaMethodInfo& info,
                                 const std::vector<JavaArg>& args = {});
    JavaRef newStringUTF(const std::string& text);
    void deleteLocalRef(JavaRef ref);
    // Local references made and not yet released; a leak shows here.
    std::size_t liveLocalRefs() const { return localRefs.size(); }
    unsigned lookupCount() const { return lookups; }

private:
    JavaBridge() = default;
    struct Entry {
        std::string classPath, name, signature;
        Method method;
    };
    std::vector<Entry> methods;
    std::map<JavaRef, std::variant<std::string, int>> localRefs;  // string, or class (index)
    JavaRef nextRef = 1;
    unsigned lookups = 0;
};

}  // namespace engine
