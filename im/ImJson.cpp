#include "ImJson.h"

#include <exception>
#include <memory>

namespace ImJson {

std::string writeUtf8(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    // jsoncpp keeps object members in a sorted map, so they come out in
    // ascending order of their names.
    return Json::writeString(builder, value);
}

QString write(const Json::Value &value)
{
    return QString::fromStdString(writeUtf8(value));
}

bool parse(const std::string &text, Json::Value *value)
{
    *value = Json::Value();
    if (text.empty())
        return false;
    try {
        Json::CharReaderBuilder builder;
        builder["failIfExtra"] = true; // "{} x" is not JSON either
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        if (reader->parse(text.data(), text.data() + text.size(), value, nullptr))
            return true;
    } catch (const std::exception &) {
        // jsoncpp throws instead of failing at its nesting limit.
    }
    *value = Json::Value();
    return false;
}

} // namespace ImJson
