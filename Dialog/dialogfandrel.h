#pragma once

#include <QProcess>
#include <QSharedMemory>

#include "Dialog/dialogimmaginiinscala.h"

class QListWidgetItem;

namespace Ui {
class DialogFandrel;
}

// The point-cloud viewer's saved views ("12.5x8_img0.jpg": 12.5 m wide):
// "Clouds" hands the selected points to the viewer in the block
// "QSharedMemoryPCL" and waits for it; OK places the current view.
class DialogFandrel : public DialogImmaginiInScala
{
    Q_OBJECT

public:
    // program: the viewer to start.
    DialogFandrel(QWidget* parent, const QString& program);
    ~DialogFandrel() override;

    static QString chiaveBlocco() { return QStringLiteral("QSharedMemoryPCL"); }
    // The selected points, six floats each: scene x, scene y, height, red,
    // green, blue (0 to 1), in selection order.
    static QVector<float> puntiSelezionati(Documento* win);

public slots:
    void handleError(QProcess::ProcessError error);

private slots:
    void on_clouds_clicked();
    void on_listWidget_currentRowChanged(int row);
    void on_listWidget_itemDoubleClicked(QListWidgetItem* item);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_cancella_clicked();

private:
    // The block of the points, made anew when a crashed run left one; false
    // when it could not be made.
    bool creaBlocco(const QVector<float>& points);
    void inserisciEChiudi();

    Ui::DialogFandrel* ui = nullptr;
    QString m_programma;
    QSharedMemory m_blocco;
};
