#include "modalanswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

ModalAnswer::ModalAnswer(QMessageBox::StandardButton answer, QObject* parent)
    : QObject(parent)
    , m_answer(answer)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswer::poll);
    m_timer.start();
}

void ModalAnswer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    m_timer.stop();
    m_seen = true;
    m_text = box->text();
    m_informative = box->informativeText();
    m_buttons = box->standardButtons();
    m_icon = box->icon();
    if (QPushButton* def = box->defaultButton())
        m_default = box->standardButton(def);
    if (QAbstractButton* button = box->button(m_answer))
        button->click();
    else
        box->reject();
}
