#pragma once

#include <QObject>

// Tells the windows when a hidden-line run starts and when it returns, so
// that they keep the commands that would start or reset another one off
// meanwhile.
class HiddenLineRunSignal : public QObject
{
    Q_OBJECT

public:
    static HiddenLineRunSignal* instance();

signals:
    void runningChanged(bool running);
};
