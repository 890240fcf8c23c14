/*
 * Keeps the kit's process-wide state behind one mutex: the library handles, the table of stored
 * callbacks, and the dispatcher. Each stored callback is keyed by a numeric id that goes to the
 * SDK as user data. When the SDK calls trampoline with a JSON text and that id, it looks up the
 * entry under the lock, erases it if it is one-shot, and runs the handler outside the lock. Load
 * must come before Resolve, because Resolve finds nothing without a handle.
 */
#include "NimKitInternal.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <mutex>

namespace nim::kit {
namespace {

const char *libraryFileName(Library lib)
{
    // Every library other than Client maps to the chat-room file.
    return lib == Library::Client ? "libnim.so" : "libnim_chatroom.so";
}

struct Entry {
    Library group;
    Lifetime lifetime;
    // Empty for per-call entries. For global ones it holds the registration name, which lets a new
    // registration replace the old one.
    std::string slot;
    std::shared_ptr<const Handler> handler;
};

struct State {
    std::mutex mutex;
    // Indexed by static_cast<int>(lib), which assumes exactly two libraries.
    void *handles[2] = {nullptr, nullptr};
    std::map<std::uintptr_t, Entry> entries;
    // Ids start at 1, so no key is ever a null pointer.
    std::uintptr_t nextId = 1;
    CallbackDispatcher dispatcher;
};

State &state()
{
    // Function-local static: it is built on first use, and C++11 makes that construction
    // thread-safe.
    static State s;
    return s;
}

void trampoline(const char *json, const void *userData)
{
    std::shared_ptr<const Handler> handler;
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.entries.find(reinterpret_cast<std::uintptr_t>(userData));
        // An unknown id (erased earlier, or never stored) makes the report be ignored.
        if (it == s.entries.end())
            return;
        // The shared_ptr copy keeps the handler alive after the lock is released, even if
        // RemoveAll erases the entry meanwhile.
        handler = it->second.handler;
        // The entry is erased before the handler runs, so a repeated report with the same key
        // finds nothing.
        if (it->second.lifetime == Lifetime::Once)
            s.entries.erase(it);
    }
    // Many events carry an empty object: no parser needed for it.
    if (json && std::strcmp(json, "{}") == 0)
        (*handler)(Json::Value(Json::objectValue));
    else
        (*handler)(ParseJson(json));
}

} // namespace

bool Load(Library lib, const std::string &installDir)
{
    // With an empty dir only the file name is given, and dlopen searches its default library path.
    const std::string path = installDir.empty() ? std::string(libraryFileName(lib))
                                                : installDir + "/" + libraryFileName(lib);
    // RTLD_NOW resolves all symbols now, so a missing dependency fails here and not at a later
    // call.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    void *&slot = s.handles[static_cast<int>(lib)];
    if (slot)
        dlclose(slot); // a repeated start keeps one reference
    slot = handle;
    return true;
}

void Unload(Library lib)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    void *&slot = s.handles[static_cast<int>(lib)];
    if (slot) {
        // The slot is cleared so Resolve finds nothing afterwards instead of using a closed
        // handle.
        dlclose(slot);
        slot = nullptr;
    }
}

void *Resolve(Library lib, const char *name)
{
    void *fn = nullptr;
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (void *handle = s.handles[static_cast<int>(lib)])
            fn = dlsym(handle, name);
    }
    // This is also reached when the library is not loaded: the handle check leaves fn null.
    if (!fn) {
        std::printf("function [ %s ] not found \n", name);
        std::fflush(stdout);
    }
    return fn;
}

const void *Store(Library group, Handler handler, Lifetime lifetime, const std::string &slot)
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A global registration replaces the earlier entry of the same name and library. At most one
    // can exist, so the loop stops at the first match.
    if (!slot.empty()) {
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
            if (it->second.slot == slot && it->second.group == group) {
                s.entries.erase(it);
                break;
            }
        }
    }
    // Ids only grow and are never reused, so a stale key from an erased entry cannot hit a newer
    // handler.
    const std::uintptr_t id = s.nextId++;
    s.entries.emplace(id, Entry{group, lifetime, slot, std::make_shared<const Handler>(std::move(handler))});
    return reinterpret_cast<const void *>(id);
}

void RemoveAll(Library group)
{
    // Handlers are destroyed outside the lock: they may hold anything.
    std::map<std::uintptr_t, Entry> removed;
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (it->second.group == group) {
            // removed is declared before the lock, so it is destroyed after the lock is released.
            removed.insert(*it);
            it = s.entries.erase(it);
        } else {
            ++it;
        }
    }
}

nim_json_cb_func Trampoline()
{
    return &trampoline;
}

void Dispatch(Task task)
{
    // The dispatcher is copied under the lock and called outside it, so a task or dispatcher may
    // call back into the kit without deadlocking on the mutex. Without a dispatcher the task runs
    // on the calling thread.
    CallbackDispatcher dispatcher;
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        dispatcher = s.dispatcher;
    }
    if (dispatcher)
        dispatcher(task);
    else
        task();
}

void RegisterGlobal(Library lib, const char *regName, Handler handler, const std::string &jsonExtension)
{
    auto reg = Function<nim_reg_cb_func>(lib, regName);
    // A missing registration function means the handler is not stored at all.
    if (!reg)
        return;
    // regName serves as the slot, so registering the same event again replaces the earlier
    // handler.
    const void *userData = Store(lib, std::move(handler), Lifetime::Repeat, regName);
    reg(jsonExtension.c_str(), Trampoline(), userData);
}

Json::Value ParseJson(const char *text)
{
    return nimjson::Parse(text);
}

std::string WriteJson(const Json::Value &value)
{
    return nimjson::Write(value);
}

} // namespace nim::kit

namespace nim {

void SetCallbackDispatcher(const CallbackDispatcher &dispatcher)
{
    // The old dispatcher goes into previous, which is declared before the lock and so is destroyed
    // after the lock is released.
    CallbackDispatcher previous;
    kit::State &s = kit::state();
    std::lock_guard<std::mutex> lock(s.mutex);
    previous.swap(s.dispatcher);
    s.dispatcher = dispatcher;
}

} // namespace nim
