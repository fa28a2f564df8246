#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QDialog;
class QEvent;

// Answers modal dialogs of one kind from their own event loop.
//
// The watch sees a dialog the moment it is shown (an application event
// filter on QEvent::Show) and answers it from a zero timer armed there, which
// first runs inside the dialog's exec(): no polling, whatever the machine's
// speed. A dialog that is still open once answered, or any other dialog that
// comes up while the answer runs, fails the test and is rejected, so a test
// never hangs on a dialog nobody closes.
class ModalWatch : public QObject
{
public:
    using Answer = std::function<void(QDialog*)>;

    // kind: the dialog class to answer (QMessageBox::staticMetaObject, ...);
    // every: answer each such dialog, not only the first.
    ModalWatch(const QMetaObject& kind, Answer answer, bool every = false, QObject* parent = nullptr);
    ~ModalWatch() override;

    // How many dialogs of the kind were shown while the watch lived.
    int shown() const { return m_shown; }
    // What went wrong while answering, empty when nothing did.
    QStringList failures() const { return m_failures; }

    // Fails the test: once for everything that went wrong while one dialog
    // was answered (a QEXPECT_FAIL before the answer covers it).
    void fail(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QPointer<QDialog> dialog);
    void refuse(QPointer<QDialog> dialog, const QString& during);
    void report(const QStringList& messages);

    const QMetaObject& m_kind;
    Answer m_answer;
    bool m_every;
    int m_shown = 0;
    bool m_armed = true;
    QPointer<QDialog> m_answering;
    QStringList m_failures;
    QStringList m_pending;
};

// A short description of a dialog for failure messages: its class, title and
// (for message boxes) text, (for file dialogs) folder and name field.
QString describeDialog(const QDialog* dialog);
