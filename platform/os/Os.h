#pragma once
// The operating-system services the client relies on, in their Linux form.
#include <QString>
#include <QStringList>
#include <string>

namespace os {

// A named mutex held for the life of the process. Here: an exclusive flock on
// "<folder>/<name>.lock", the folder being XDG_RUNTIME_DIR or, without one,
// "<XDG state home>/quorvel" (made 0700; ~/.local/state when unset), never a
// folder that other users share;
// opened close-on-exec so child processes never inherit it and a crashed
// holder never blocks the next start. Returns false only when the lock could
// not be set up at all; *alreadyExists tells whether another process holds it.
bool createNamedMutex(const QString &name, bool *alreadyExists);

// The user's local application data folder (XDG data home), without a
// trailing separator; at most maxPath - 1 bytes, as a fixed buffer would hold.
std::string localAppDataFolder();
// The running executable's full path: the path it was started from, also
// after that file was removed or replaced.
std::string moduleFileName();

constexpr int maxPath = 260;

enum class MessageIcon { Error, Information };
// A modal message box without owner window. QUORVEL_MESSAGEBOX_AUTOCLOSE=1
// closes it at once (tests); every box is recorded as "os|MessageBox|caption|text".
void messageBox(const QString &caption, const QString &text, MessageIcon icon);

struct RunResult {
    bool started = false;
    bool finished = false; // false: still running at the time limit, then killed
    int exitCode = 0;      // as the program returned it; 255 reads as -1
};
// Starts a program the way Windows finds a bare name: the executable's own
// folder first, then PATH. A trailing ".exe" is dropped when no such file exists.
RunResult runAndWait(const QString &program, int timeoutMs);
// Starts a program detached with the given arguments, found the same way.
bool startDetached(const QString &program, const QStringList &arguments);
// Where runAndWait and startDetached would find program ("" when nowhere).
QString findProgram(const QString &program);

} // namespace os
