#pragma once

#include <QString>

class QWidget;

// The message a fatal fault leaves for the user, shown by a fresh process
// started from the fault handler, and the recovery copy of the document that
// the crashed session wrote beforehand.
class FatalErrorReport
{
public:
    static QString text();
    static QString informativeText();

    // Shows the message modally.
    static void show(QWidget* parent = nullptr);

    // Variable through which the fault handler names the crashed process.
    static const char* crashedSessionVariable();

    // The recovery copy that the session with that process id keeps while
    // it runs, in the program's settings folder.
    static QString recoveryCopyPath(qint64 pid);
    // Where the copy of a crashed session waits for the next start.
    static QString crashedCopyPath(qint64 pid);

    // After the message: offers to save the crashed session's recovery copy
    // where the user chooses, then keeps it for the next start. Nothing of
    // the crashed process is read but that file. Answers the saved path.
    static QString offerEmergencySave(qint64 crashedPid, QWidget* parent = nullptr);

    // The newest copy left by a crashed session, claimed by this process
    // (it becomes this session's own recovery copy); empty when none.
    static QString takeCrashedCopy();
};
