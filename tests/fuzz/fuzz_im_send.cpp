// Caller JSON: the extension JSON of the three one-to-one sends. Whatever it
// holds, the send returns true and done is called exactly once.
#include "FuzzBackend.h"

#include <atomic>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Input in = fuzz::split(data, size);
    NimIM *im = fuzz::backend();
    auto calls = std::make_shared<std::atomic<int>>(0);
    const auto done = [calls](int, QString) { ++*calls; };
    bool sent = false;
    switch (in.selector % 3) {
    case 0:
        sent = im->SendText(QStringLiteral("u1"), QStringLiteral("hi"), in.text, done, P2P);
        break;
    case 1:
        sent = im->SendImage(QStringLiteral("u1"), QStringLiteral("/tmp/a.png"), 1, 1, in.text, done);
        break;
    default:
        sent = im->SendSticker(QStringLiteral("u1"), QStringLiteral("c"), QStringLiteral("s"), in.text, done);
        break;
    }
    fuzz::settle();
    if (!sent || calls->load() != 1)
        __builtin_trap();
    return 0;
}
