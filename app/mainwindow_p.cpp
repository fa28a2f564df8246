#include "app/mainwindow_p.h"

#include <QFileDialog>
#include <QPointer>
#include <QTimer>

#include "core/myformatter.h"

namespace mainwindow_p {

namespace {
constexpr int kChiusuraDialogo = 3000;
}

void chiudiDopo(QObject* owner, QFileDialog* dialog)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    const QPointer<QFileDialog> closing(dialog);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, closing] {
        if (closing) {
            closing->close();
            delete closing.data();
        }
        timer->deleteLater();
    });
    timer->start(kChiusuraDialogo);
}

} // namespace mainwindow_p
