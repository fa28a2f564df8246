#pragma once

#include "Dialog/dialogimmaginiinscala.h"

class QListWidgetItem;

namespace Ui {
class DialogOrvenne;
}

// Map captures at scale ("150_centro.png": 150 m wide): "Internet" starts
// the map browser, a program of its own outside this system, and waits for
// it; OK or a double click places the current capture.
class DialogOrvenne : public DialogImmaginiInScala
{
    Q_OBJECT

public:
    // program: the browser's executable; "Internet" is off while it is missing.
    DialogOrvenne(QWidget* parent, const QString& program);
    ~DialogOrvenne() override;

private slots:
    void on_pushButton_clicked();
    void on_listWidget_currentRowChanged(int row);
    void on_listWidget_itemDoubleClicked(QListWidgetItem* item);
    void on_buttonBox_accepted();
    void on_cancella_clicked();

private:
    void abilitaInternet();

    Ui::DialogOrvenne* ui = nullptr;
    QString m_programma;
};
