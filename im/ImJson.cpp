#include "ImJson.h"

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
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true; // "{} x" is not JSON either
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), value, nullptr)) {
        *value = Json::Value();
        return false;
    }
    return true;
}

} // namespace ImJson
