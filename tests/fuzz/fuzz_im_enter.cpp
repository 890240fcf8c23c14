// Caller JSON: the extension of ChatRoomEnter, read on the worker once the
// enter token has come.
#include "FuzzBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Input in = fuzz::split(data, size);
    NimIM *im = fuzz::backend();
    im->ChatRoomEnter(QString::number(in.selector), QStringLiteral("n"), QStringLiteral("a"), in.text, [](int) {});
    // The token's answer sets off the enter, whose steps come after it.
    fuzz::settle();
    fuzz::settle();
    return 0;
}
