#pragma once

#include <QDialog>
#include <QSet>

#include "document/impostazioniimmagine.h"

class Documento;
class MyFormatter;
class QLineEdit;

namespace Ui {
class DialogSetImage;
}

// The size of an image of the 3D view, set three linked ways: the real size
// of the framed area (cm), the printed size at a scale, and the pixels at a
// resolution; each edit recomputes the others. The real sizes and the
// pixels follow the drawing's natural scale N; the print fields follow the
// dialog's own print scale, which starts at N. A field left unchanged
// recomputes nothing: it shows a rounded value.
class DialogSetImage : public QDialog
{
    Q_OBJECT

public:
    // aspect: width over height of the 3D view. The settings are the
    // window's defaults, written back when the dialog is accepted.
    DialogSetImage(QWidget* parent, ImpostazioniImmagine& impostazioni, double aspect);
    ~DialogSetImage() override;

    bool isBackgroundTransparent() const;
    double realWidth() const { return m_realeX; }
    double realHeight() const { return m_realeY; }
    double printWidth() const { return m_stampaX; }
    double printHeight() const { return m_stampaY; }
    int pixelWidth() const { return m_pixelX; }
    int pixelHeight() const { return m_pixelY; }
    int dpi() const { return m_dpi; }
    double scalaStampa() const { return m_scalaStampa; }
    // No field holds a value its parser refused.
    bool valido() const { return m_rifiutati.isEmpty(); }

    // A field still refused keeps the dialog open, so the caller never goes
    // on with a value it was told was refused.
    void accept() override;
    // Stores the values as the window's defaults.
    void on_buttonBox_accepted();

private slots:
    void on_lineEdit_dimensioneX_editingFinished();
    void on_lineEdit_dimensioneY_editingFinished();
    void on_lineEdit_pixelX_editingFinished();
    void on_lineEdit_pixelY_editingFinished();
    void on_lineEdit_risoluzione_editingFinished();
    void on_comboBox_risoluzione_activated(int index);
    void on_lineEdit_scalastampa_editingFinished();
    void on_lineEdit_dimensioneX_stampa_editingFinished();
    void on_lineEdit_dimensioneY_stampa_editingFinished();
    void on_checkBox_clicked(bool checked);

private:
    MyFormatter* lunghezza() const;
    MyFormatter* numeri() const;
    bool leggiReale(QLineEdit* field, double min, double max, double& value);
    bool leggiIntero(QLineEdit* field, int min, int max, int& value);
    int pixelDi(double reale) const;
    void ricalcolaStampa();
    void ricalcolaPixel();
    void mostraTutto();
    void mostraStampa();
    void mostraPixel();
    void mostraMegapixel();
    void stampaCambiata(bool larghezza);

    Ui::DialogSetImage* ui = nullptr;
    Documento* m_documento = nullptr;
    ImpostazioniImmagine& m_impostazioni;
    double m_scalaNaturale = 100;
    double m_realeX = 0;
    double m_realeY = 0;
    double m_stampaX = 0;
    double m_stampaY = 0;
    int m_pixelX = 0;
    int m_pixelY = 0;
    int m_dpi = 150;
    double m_scalaStampa = 100;
    bool m_collegati = true;
    QString m_testoScala;
    QSet<QLineEdit*> m_rifiutati;
};
