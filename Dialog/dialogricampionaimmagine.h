#pragma once

#include <QDialog>
#include <QPixmap>

class CTipoPixmapRec;
class Documento;

namespace Ui {
class DialogRicampionaImmagine;
}

// A new print resolution, and so a new pixel grid, for one picture, with
// its colours optionally reduced to grey levels or to black and white. OK
// swaps the picture for its resampled copy in one undo step; the copy
// keeps the picture's place, turn and real size.
class DialogRicampionaImmagine : public QDialog
{
    Q_OBJECT

public:
    explicit DialogRicampionaImmagine(QWidget* parent);
    ~DialogRicampionaImmagine() override;

    void initDialog(CTipoPixmapRec* picture);
    // The new pixel size, count and memory from the new resolution.
    void aggiornaRisoluzione();

    // The copy OK made, null before or when nothing was made.
    CTipoPixmapRec* nuovaImmagine() const { return m_nuova; }

    // The resampled pixels: size w x h, depth 1, 8 or any other for the
    // source's own colours.
    static QPixmap ricampiona(const QPixmap& source, qint64 w, qint64 h, int depth);

private slots:
    void on_lineEdit_risoluzione_textChanged(const QString& text);
    void on_lineEdit_risoluzione_editingFinished();
    void on_comboBox_activated(int index);
    void on_comboBox_2_activated(int index);
    void on_buttonBox_accepted();

private:
    void scriviModificata();
    QString intero(qint64 n) const;
    static QString megabyte(double mb);

    Ui::DialogRicampionaImmagine* ui = nullptr;
    Documento* win = nullptr;
    CTipoPixmapRec* m_immagine = nullptr;
    CTipoPixmapRec* m_nuova = nullptr;
    QPixmap m_sorgente;
    bool m_valido = true;
    // The formatter has already told what is wrong with the present text.
    bool m_avvisato = false;
    double m_dimX = 0;
    double m_dimY = 0;
    double m_risoluzione = 0;
    double m_nuovaRisoluzione = 0;
    qint64 m_pixelX = 0;
    qint64 m_pixelY = 0;
    qint64 m_nuoviPixelX = 0;
    qint64 m_nuoviPixelY = 0;
    qint64 m_numPixel = 0;
    qint64 m_nuovoNumPixel = 0;
    double m_scalaX = 1;
    double m_scalaY = 1;
    int m_bitColore = 32;
    int m_nuoviBitColore = 32;
    double m_memoria = 0;
    double m_nuovaMemoria = 0;
};
