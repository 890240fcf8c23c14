#pragma once
// Inside the kit only: reading members of JSON objects that may come from
// anywhere (the SDK, or a caller's message text). A member that is missing or
// of another type reads as the default, and nothing here throws.
#include <cstdint>
#include <json/json.h>
#include <string>

namespace nim::kit::field {

inline const Json::Value &Member(const Json::Value &object, const char *key)
{
    static const Json::Value none;
    if (!object.isObject())
        return none;
    const Json::Value *found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : none;
}

inline std::string Text(const Json::Value &object, const char *key)
{
    const Json::Value &v = Member(object, key);
    return v.isString() ? v.asString() : std::string();
}

inline int64_t Int64(const Json::Value &object, const char *key, int64_t fallback = 0)
{
    const Json::Value &v = Member(object, key);
    return v.isInt64() || v.isBool() ? v.asInt64() : fallback;
}

inline uint64_t UInt64(const Json::Value &object, const char *key)
{
    const Json::Value &v = Member(object, key);
    return v.isUInt64() || v.isBool() ? v.asUInt64() : 0;
}

inline int Int(const Json::Value &object, const char *key, int fallback = 0)
{
    const Json::Value &v = Member(object, key);
    return v.isInt() || v.isBool() ? v.asInt() : fallback;
}

inline bool Bool(const Json::Value &object, const char *key)
{
    const Json::Value &v = Member(object, key);
    return v.isBool() || v.isInt() ? v.asBool() : false;
}

inline bool Has(const Json::Value &object, const char *key)
{
    return !Member(object, key).isNull();
}

} // namespace nim::kit::field
