#pragma once

#include <QMessageBox>
#include <QString>

#include "modalwatch.h"

// Answers the next modal message box with a standard button and remembers
// what it showed, so a test can drive code that asks the user.
class ModalAnswer : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswer(QMessageBox::StandardButton answer, QObject* parent = nullptr);

    bool seen() const { return m_watch.shown() > 0; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QString informativeText() const { return m_informative; }
    QMessageBox::StandardButtons buttons() const { return m_buttons; }
    QMessageBox::StandardButton defaultButton() const { return m_default; }
    QMessageBox::Icon icon() const { return m_icon; }

private:
    void answer(QMessageBox* box);

    QMessageBox::StandardButton m_answer;
    QString m_title;
    QString m_text;
    QString m_informative;
    QMessageBox::StandardButtons m_buttons;
    QMessageBox::StandardButton m_default = QMessageBox::NoButton;
    QMessageBox::Icon m_icon = QMessageBox::NoIcon;
    ModalWatch m_watch;
};
