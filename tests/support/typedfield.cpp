#include "typedfield.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QTest>

void typeAndEnter(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void clickWidget(QWidget* widget)
{
    // Near the left end, where a box's indicator and a button's face are
    // whatever width the widget was given.
    const QPoint at(qMin(4, widget->width() - 1), widget->height() / 2);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void comboStep(QWidget* combo, bool down)
{
    QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
}

void typeInto(QWidget* field, const QString& text, Qt::Key end)
{
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    else if (auto* box = qobject_cast<QAbstractSpinBox*>(field))
        box->selectAll();
    QTest::keyClicks(field, text);
    if (end != Qt::Key_unknown)
        QTest::keyClick(field, end);
}

void clickOk(QDialog& dialog)
{
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}
