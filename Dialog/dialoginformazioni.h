#pragma once

#include <array>

#include <QDialog>
#include <QtGlobal>

class CTipoLucRec;
class Documento;
class QGraphicsItem;

namespace Ui {
class DialogInformazioni;
}

// How many elements of each kind the drawing holds, in all and on one floor
// at a time, which its two buttons step through. It only reads the drawing.
class DialogInformazioni : public QDialog
{
    Q_OBJECT

public:
    // The rows of the table, in order.
    enum Riga {
        kSegmenti = 0,
        kCerchi,
        kArchi,
        kRettangoli,
        kPoligoni,
        kTesti,
        kQuote,
        kPunti,
        kImmagini,
        kMuri,
        kPorte,
        kFinestre,
        kSolai,
        kTetti,
        kParallelepipedi,
        kPiramidi,
        kCilindri,
        kConi,
        kMesh,
        kOggetti,
        kDwgDxf,
        kLuci,
        kNuvolePunti,
        kRighe
    };
    using Conti = std::array<qint64, kRighe>;

    explicit DialogInformazioni(QWidget* parent);
    ~DialogInformazioni() override;

    // The floor shown: its index in the document's floors, -1 for none.
    int indicePiano() const { return m_indicePiano; }

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();

private:
    void calcolaInformazioniDisegno();
    void calcolaInformazioni(CTipoLucRec* floor);
    void incItem(QGraphicsItem* item);
    void calculateElemFromItem(QGraphicsItem* item);
    void mostraPiano(int index);
    void fillTable();

    Ui::DialogInformazioni* ui = nullptr;
    Documento* m_documento = nullptr;
    Conti m_totali{};
    Conti m_piano{};
    int m_indicePiano = -1;
};
