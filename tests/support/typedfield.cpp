#include "typedfield.h"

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
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void comboStep(QWidget* combo, bool down)
{
    QTest::keyClick(combo, down ? Qt::Key_Down : Qt::Key_Up);
}
