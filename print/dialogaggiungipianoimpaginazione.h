#pragma once

#include <QDialog>
#include <QPointF>
#include <QRectF>

class PrintLayoutWindow;

namespace Ui {
class DialogAggiungiPianoImpaginazione;
}

// Chooses a floor and places its picture on the current sheet at the
// drawing's natural scale, its lower-left corner on the sheet's.
class DialogAggiungiPianoImpaginazione : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAggiungiPianoImpaginazione(QWidget* parent);
    ~DialogAggiungiPianoImpaginazione() override;

    // Where a picture of bounds (drawing units) scaled by k stands so that
    // the lower-left corner of its bounds lands on the sheet's origin.
    static QPointF posizione(const QRectF& bounds, double k);

    // Row of the chosen floor, its index in the floor list.
    int pianoSelezionato = 0;

private slots:
    void on_comboBoxPiani_currentIndexChanged(int index);
    void on_buttonBox_accepted();

private:
    Ui::DialogAggiungiPianoImpaginazione* ui;
    PrintLayoutWindow* m_finestra = nullptr;
};
