#pragma once

#include <QDialog>
#include <QPointF>

class Documento;
class QGraphicsItem;

namespace Ui {
class DialogIntersezioneDiagonali;
}

// A point from two measured diagonals: the distances of the wanted point
// from the two ends of a base segment give the two points, one on each
// side of the base, which become attach points on the overlay sheet.
class DialogIntersezioneDiagonali : public QDialog
{
    Q_OBJECT

public:
    // base: the segment the diagonals start from; null takes the one
    // selected.
    explicit DialogIntersezioneDiagonali(QWidget* parent, QGraphicsItem* base = nullptr);
    ~DialogIntersezioneDiagonali() override;

    // Reads both fields and builds: a refused field, or distances that make
    // no triangle with the base, keep the dialog open.
    void accept() override;

    // The two points from the base ends and the distances; false, with the
    // message, when the distances make no triangle with the base.
    bool nonPremutoAnnulla();

private slots:
    void on_lineEdit_estremo1_editingFinished();
    void on_lineEdit_estremo2_editingFinished();

private:
    bool leggi(class QLineEdit* field, double& value);
    void aggiungiPunto(QPointF at);

    Ui::DialogIntersezioneDiagonali* ui = nullptr;
    Documento* win = nullptr;
    QGraphicsItem* m_base = nullptr;
    QPointF m_a;
    QPointF m_b;
    double m_distanza1 = 0;
    double m_distanza2 = 0;
    // Whether the last distance entered was taken; nothing is taken yet.
    bool m_inputOk = false;
};
