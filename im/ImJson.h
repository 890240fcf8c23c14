#pragma once
// JSON texts of the im library: message bodies, signal payloads and the
// texts handed to the SDK are all written and read here, so every text has
// the same form.
#include "IMGlobal.h"

#include <QString>
#include <json/json.h>
#include <string>

namespace ImJson {

// Compact (no spaces, no trailing line feed), members in ascending order of
// their names, non-ASCII characters as UTF-8 rather than \u escapes.
IM_EXPORT std::string writeUtf8(const Json::Value &value);
IM_EXPORT QString write(const Json::Value &value);

// Reads the JSON document in text (UTF-8) into value; false (and value null)
// when text is empty or not JSON, or nests deeper than jsoncpp goes. Never
// throws: every text the library parses comes from outside.
IM_EXPORT bool parse(const std::string &text, Json::Value *value);

} // namespace ImJson
