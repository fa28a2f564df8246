#pragma once

#include <QObject>

// Tells the windows when a thinning of cloud points starts letting events
// run and when it ends, so that they keep the commands that change clouds
// or the model off meanwhile. Thinnings may nest; one signal per edge.
class RiduzioneInCorso : public QObject
{
    Q_OBJECT

public:
    static RiduzioneInCorso* instance();
    static bool attiva();

    // Held for as long as a thinning runs.
    class Passo
    {
    public:
        Passo();
        ~Passo();
        Passo(const Passo&) = delete;
        Passo& operator=(const Passo&) = delete;
    };

signals:
    void runningChanged(bool running);

private:
    int m_livello = 0;
};
