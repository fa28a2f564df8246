#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

// Answers the next modal message box from the event loop and remembers what
// it showed, so a test can drive code that asks the user.
class ModalAnswer : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswer(QMessageBox::StandardButton answer, QObject* parent = nullptr);

    bool seen() const { return m_seen; }
    QString text() const { return m_text; }
    QString informativeText() const { return m_informative; }
    QMessageBox::StandardButtons buttons() const { return m_buttons; }
    QMessageBox::StandardButton defaultButton() const { return m_default; }
    QMessageBox::Icon icon() const { return m_icon; }

private:
    void poll();

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    bool m_seen = false;
    QString m_text;
    QString m_informative;
    QMessageBox::StandardButtons m_buttons;
    QMessageBox::StandardButton m_default = QMessageBox::NoButton;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
};
