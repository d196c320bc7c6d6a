#pragma once

namespace quorvel::host {

// The one instance of a host-wide table (the registry, the colour pool, the message table)
// that the host's static accessors answer. The host context installs its own tables when it
// becomes current, so that a fresh context starts from fresh tables; code that runs without
// a context (the graphics layer's tests, tools) gets a default instance made on first use.
// Lower layers reach the tables this way without knowing the context above them.
template <typename T>
class CurrentInstance {
public:
    static T& get() {
        T* installed = slot();
        return installed ? *installed : fallback();
    }
    // nullptr goes back to the default instance.
    static void install(T* instance) { slot() = instance; }

private:
    static T*& slot() {
        static T* installed = nullptr;
        return installed;
    }
    static T& fallback() {
        // Never destroyed: objects going away at exit may still look things up.
        static T* instance = new T;
        return *instance;
    }
};

}  // namespace quorvel::host
