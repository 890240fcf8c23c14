// Caller JSON: a message JSON handed back to the library (read status, read
// report, the message reader itself). Read status answers once, at once.
#include "FuzzBackend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const fuzz::Input in = fuzz::split(data, size);
    NimIM *im = fuzz::backend();
    switch (in.selector % 3) {
    case 0: {
        nim::IMMessage msg;
        NimIM::ParseImMessage(in.text, &msg);
        break;
    }
    case 1:
        im->ReportSessionMsgReaded(QStringLiteral("u1"), in.text);
        break;
    default: {
        int calls = 0;
        im->GetSessionMsgReadStatus(QStringLiteral("u1"), in.text, [&calls](QString, bool) { ++calls; });
        if (calls != 1)
            __builtin_trap();
        break;
    }
    }
    fuzz::settle();
    return 0;
}
