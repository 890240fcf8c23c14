#pragma once
// JSON text on both sides of the native interface (kit and native libraries).
#include <json/json.h>
#include <exception>
#include <memory>
#include <string>

namespace nimjson {

// Null when text is empty or not JSON. Never throws: jsoncpp throws at its
// nesting limit, and a text from the other side that nests too deep is just
// not JSON we can take.
inline Json::Value Parse(const char *text)
{
    Json::Value value;
    if (!text || !*text)
        return value;
    try {
        Json::CharReaderBuilder builder;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        const std::string t(text);
        if (!reader->parse(t.data(), t.data() + t.size(), &value, nullptr))
            return Json::Value();
    } catch (const std::exception &) {
        return Json::Value();
    }
    return value;
}

// Compact: no spaces, members in ascending order, UTF-8, no trailing line feed.
inline std::string Write(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

} // namespace nimjson
