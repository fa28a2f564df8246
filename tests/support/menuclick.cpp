#include "menuclick.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QtTest>

void clickInMenu(QAction* action)
{
    QMenu* menu = nullptr;
    for (QWidget* w : action->associatedWidgets()) {
        if ((menu = qobject_cast<QMenu*>(w)))
            break;
    }
    QVERIFY(menu);
    QVERIFY(action->isEnabled());
    menu->popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

void clickToolButton(QWidget* window, const QString& name)
{
    auto* b = window->findChild<QToolButton*>(name);
    QVERIFY2(b, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
}

bool scegliSolido(QWidget* window, QAction* action, const QString& button)
{
    auto* b = window->findChild<QToolButton*>(button);
    if (!b)
        return false;
    QSignalSpy clicked(b, &QAbstractButton::clicked);
    action->trigger();
    return clicked.count() > 0 || clicked.wait(5000);
}
