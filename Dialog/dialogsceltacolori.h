#pragma once

#include <QColor>
#include <QDialog>

class QAbstractButton;
class QDataStream;
class QMouseEvent;
class Documento;

namespace Ui {
class DialogSceltaColori;
}

// Picks one colour, transparency included, for its caller, and edits the
// favourite list on the way: add, change, delete, the built-in list, the
// user's default file and the ".colr" exchange files. The list reaches the
// window only with OK.
class DialogSceltaColori : public QDialog
{
    Q_OBJECT

public:
    DialogSceltaColori(QColor colore, QWidget* parent);
    ~DialogSceltaColori() override;

    QColor choosedColor() const { return mcurrentcolor; }
    QColor currentColor() const { return mcurrentcolor; }
    void setCurrentColor(QColor colore) { mcurrentcolor = colore; }

    // Writes the list to the user's language folder; false, after telling
    // the user, when the file could not be written.
    bool salvaParametriDefault();
    // The 13 built-in favourites in place of the list.
    void leggiParametriDefault();
    void saveParametriColori(QDataStream& out);
    // A short or damaged list leaves the combo box as it was and marks the
    // stream.
    void loadParametriColori(QDataStream& in);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_sceltaColore_clicked();
    void on_modifica_clicked();
    void on_aggiungi_clicked();
    void on_cancella_clicked();
    void on_comboColori_currentIndexChanged(int index);
    void on_trasparenzaSlider_valueChanged(int value);
    void on_pushButton_export_clicked();
    void on_pushButton_import_clicked();

private:
    void mostraColore();
    QString cartellaDocumenti() const;

    Ui::DialogSceltaColori* ui = nullptr;
    Documento* win = nullptr;
    QColor mcurrentcolor;
    bool preferitiModificati = false;
};
