#include "modalanswer.h"

#include <QAbstractButton>
#include <QPushButton>

ModalAnswer::ModalAnswer(QMessageBox::StandardButton answer, QObject* parent)
    : QObject(parent)
    , m_answer(answer)
    , m_watch(QMessageBox::staticMetaObject,
              [this](QDialog* dialog) { this->answer(static_cast<QMessageBox*>(dialog)); })
{
}

void ModalAnswer::answer(QMessageBox* box)
{
    m_title = box->windowTitle();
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
