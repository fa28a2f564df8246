#pragma once

#include <QString>

class QWidget;

// The message a fatal fault leaves for the user, shown by a fresh process
// started from the fault handler.
class FatalErrorReport
{
public:
    static QString text();
    static QString informativeText();

    // Shows the message modally, then offers the emergency save.
    static void show(QWidget* parent = nullptr);
};
