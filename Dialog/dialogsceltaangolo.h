#pragma once

#include <QDialog>
#include <QString>

class QAbstractButton;
class QDataStream;
class Documento;

namespace Ui {
class DialogSceltaAngolo;
}

// The drafting-machine angle: one typed angle and the favourites list, which
// can be kept in and restored from its settings file.
class DialogSceltaAngolo : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSceltaAngolo(QWidget* parent);
    ~DialogSceltaAngolo() override;

    double getAngleValue() const;
    int getIndex() const;

    // The settings file: the application-data copy, else the program's own.
    static QString fileParametri();
    void leggiParametriDefault();
    bool salvaParametriDefault();
    // False, with the list unchanged, when the stream is damaged or short.
    bool loadParametriAngoli(QDataStream& in);
    void saveParametriAngoli(QDataStream& out) const;

private slots:
    void on_comboAngoli_currentIndexChanged(int index);
    void on_aggiungi_clicked();
    void on_cancella_clicked();
    void on_modifica_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    bool angoloDigitato(double& value) const;
    double valoreVoce(int index) const;

    Ui::DialogSceltaAngolo* ui = nullptr;
    Documento* win = nullptr;
    bool preferitiModificati = false;
};
