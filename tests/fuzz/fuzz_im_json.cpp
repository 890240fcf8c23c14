// The library's JSON reader and writer: anything the reader takes, the writer
// writes as JSON the reader takes again; nothing throws.
#include <ImJson.h>

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    Json::Value value;
    if (!ImJson::parse(text, &value))
        return 0;
    Json::Value again;
    if (!ImJson::parse(ImJson::writeUtf8(value), &again))
        __builtin_trap();
    return 0;
}
