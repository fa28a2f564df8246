/*
 * Saves the view's current picture as a JPEG in the data folder, under a name made of the shown
 * size and a counter, and reports the outcome.
 */
#include "viewer/mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>

#include "ui_fandrelmainwindow.h"
#include "viewer/glwidget.h"
#include "viewer/tracce.h"

namespace {

QString numero(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

void MainWindow::on_pushButton_image_clicked()
{
    // Taken first, before the message box can appear.
    const QImage immagine = m_vista->grabFramebuffer();
    double w, h;
    if (m_vista->getIsProjective()) {
        // In perspective the size is the widget's pixels divided by 100: 800 by 600 gives a name
        // starting "8x6_img". The orthographic view uses its own extent divided by the scale.
        w = m_vista->width() / 100.0;
        h = m_vista->height() / 100.0;
    } else {
        w = double(m_vista->getLarghezza() / m_vista->getScale());
        h = double(m_vista->getAltezza() / m_vista->getScale());
    }
    const QString base = m_cartella + QStringLiteral("/%1x%2_img").arg(numero(w), numero(h));
    QString path = base + QStringLiteral("0.jpg");
    // Any entry of that name is taken, a folder too.
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = base + QString::number(n) + QStringLiteral(".jpg");
    QMessageBox avviso;
    // A quality of -1 asks for Qt's default.
    if (immagine.save(path, "JPG", -1)) {
        qCDebug(lcFandrel) << "Immagine salvata!";
        avviso.setText(tr("L'immagine è stata salvata correttamente"));
    } else {
        avviso.setIcon(QMessageBox::Warning);
        avviso.setText(tr("Impossibile salvare l'immagine %1").arg(QDir::toNativeSeparators(path)));
    }
    avviso.exec();
    fuoco();
}
