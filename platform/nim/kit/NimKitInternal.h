#pragma once
// Inside the kit only: loading the native libraries, resolving their exports,
// keeping the callbacks handed to them and passing results to the dispatcher.
#include "NimJsonFields.h"
#include "NimKitCore.h"
#include "../abi/NimJsonText.h"
#include "../abi/NimNativeApi.h"

#include <json/json.h>
#include <string>
#include <optional>
#include <tuple>
#include <type_traits>

namespace nim::kit {

enum class Library { Client, ChatRoom };

// Loads "libnim.so" / "libnim_chatroom.so" by bare name (found through the
// loading binary's RPATH) or from installDir when it is not empty.
bool Load(Library lib, const std::string &installDir);
void Unload(Library lib);

// The export of a loaded library; prints "function [ name ] not found" and
// gives null when the library is not loaded or does not export it.
void *Resolve(Library lib, const char *name);
template <class F> F Function(Library lib, const char *name)
{
    return reinterpret_cast<F>(Resolve(lib, name));
}

// A native callback's JSON text, read on the SDK's thread. Handlers parse it
// and pass the caller's callback on through Dispatch.
using Handler = std::function<void(const Json::Value &result)>;

enum class Lifetime {
    Once,   // forgotten after its first call (one answer per call)
    Repeat, // kept until replaced (same slot) or removed with its library
};

// Keeps handler and returns the user data to give the native function with
// Trampoline. The native side gets an id, not a pointer, so a callback that
// comes after the handler was removed finds nothing and is dropped. A
// non-empty slot replaces the handler stored earlier under it.
const void *Store(Library group, Handler handler, Lifetime lifetime, const std::string &slot = {});
void RemoveAll(Library group);
nim_json_cb_func Trampoline();

// Runs task through the dispatcher when one is set, else at once.
void Dispatch(Task task);

// Registers a global callback through the native registration function
// regName, keeping handler under regName until the library's callbacks are
// removed.
void RegisterGlobal(Library lib, const char *regName, Handler handler, const std::string &jsonExtension);

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// The usual shape of a kit callback: parse turns the native JSON into the
// callback's arguments (a std::tuple) on the SDK's thread, and the caller's
// cb runs with them through Dispatch. Nothing happens when cb is empty, nor
// when parse gives an empty std::optional (a report that cannot be read).
template <class Callback, class Parse> Handler Forward(const Callback &cb, Parse parse)
{
    return [cb, parse](const Json::Value &json) {
        if (!cb)
            return;
        auto args = parse(json);
        if constexpr (IsOptional<decltype(args)>::value) {
            if (!args)
                return;
            Dispatch([cb, args = *args] { std::apply(cb, args); });
        } else {
            Dispatch([cb, args] { std::apply(cb, args); });
        }
    };
}

// A parse for a callback whose one argument is a T read by its
// ParseFromJsonValue from the whole JSON or from its member `member`.
template <class T> auto ParseAs(const char *member = nullptr)
{
    return [member](const Json::Value &json) {
        T value;
        value.ParseFromJsonValue(member ? field::Member(json, member) : json); // json may be anything
        return std::make_tuple(value);
    };
}

// A global callback in that shape.
template <class Callback, class Parse>
void RegisterGlobal(Library lib, const char *regName, const Callback &cb, Parse parse,
                    const std::string &jsonExtension)
{
    RegisterGlobal(lib, regName, Forward(cb, parse), jsonExtension);
}

// The user data for a per-call callback in that shape (null, with no
// Trampoline to pass, when cb is empty).
template <class Callback, class Parse>
const void *StoreCall(Library group, const Callback &cb, Parse parse, Lifetime lifetime)
{
    return cb ? Store(group, Forward(cb, parse), lifetime) : nullptr;
}
inline nim_json_cb_func TrampolineFor(const void *userData)
{
    return userData ? Trampoline() : nullptr;
}

Json::Value ParseJson(const char *text);
// Compact: no spaces, members in ascending order, no trailing line feed.
std::string WriteJson(const Json::Value &value);

} // namespace nim::kit
