// Caller JSON: the extension JSON of a chat-room text and the attachment of a
// custom message. The send returns true and done is called exactly once.
#include "FuzzBackend.h"

#include <atomic>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Input in = fuzz::split(data, size);
    NimIM *im = fuzz::backend();
    auto calls = std::make_shared<std::atomic<int>>(0);
    const auto done = [calls](int, QString) { ++*calls; };
    const QString room = QString::number(in.selector);
    const bool sent = in.selector % 2 ? im->SendText(room, QStringLiteral("hi"), in.text, done, ChatRoom)
                                      : im->SendCustomMsg(room, in.text, in.text, done, ChatRoom);
    fuzz::settle();
    if (!sent || calls->load() != 1)
        __builtin_trap();
    return 0;
}
