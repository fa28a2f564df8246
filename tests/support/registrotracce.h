#pragma once

#include <QObject>
#include <QStringList>

// Records every logged line while it lives, the program's trace category
// switched on, and hands each line on to the handler it replaced. A test
// can wait for a line to come: the wait ends on the line itself.
class RegistroTracce : public QObject
{
    Q_OBJECT

public:
    RegistroTracce();
    ~RegistroTracce() override;

    QStringList righe;
    // The first line holding text, or -1.
    int trova(const QString& text, int from = 0) const;
    bool contiene(const QString& text) const { return trova(text) >= 0; }
    // Runs the event loop until a line holding text is logged (true), or
    // until limitMs pass, which only guards against a hang (false).
    bool attendi(const QString& text, int limitMs = 60000);

signals:
    void riga(const QString& line);

private:
    static void gestore(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler m_precedente = nullptr;
};
