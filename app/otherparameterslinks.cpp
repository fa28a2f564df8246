/*
 * Connects seven tool buttons to pages of the main window's stackedWidget. The constructor does it
 * all: a local table pairs each button with a page index, and a click makes that index current.
 */
#include "app/otherparameterslinks.h"

#include "core/globaliunit.h"
#include "ui_mainwindow.h"

OtherParametersLinks::OtherParametersLinks(Ui::MainWindow* ui, QObject* parent)
    : QObject(parent)
{
    const struct {
        QToolButton* button;
        int page;
    } links[] = {
        {ui->toolButton_altrosegmento_2, kkAltroCloud},
        {ui->toolButton_altrosegmento, kAltroPanel},
        {ui->toolButton_altrospoligono, kAltroPanel},
        {ui->toolButton_altromesh, kAltroPanel},
        {ui->toolButton_altrocerchio, kAltroPanel},
        {ui->toolButton_altroarco, kAltroPanel},
        {ui->toolButton_altrorettangolo, kAltroPanel},
    };
    QStackedWidget* stack = ui->stackedWidget;
    for (const auto& link : links) {
        // Copied out because the lambda runs long after the local table is gone; the connection
        // ends when this object is destroyed.
        const int page = link.page;
        connect(link.button, &QToolButton::clicked, this, [stack, page] { stack->setCurrentIndex(page); });
    }
}
