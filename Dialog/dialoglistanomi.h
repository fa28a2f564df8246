#pragma once

#include <QDialog>
#include <QVector>

class Documento;
class QComboBox;
class QLineEdit;

// A name list of the document whose positions elements store (categories,
// sets). The dialog's combo is a working copy: names are added, renamed and
// removed there, and only OK writes the list back and re-indexes what
// pointed past a removed name. Cancel leaves list and elements untouched.
class DialogListaNomi : public QDialog
{
    Q_OBJECT

public:
    // Which list: 0 categories, 1 sets (as CTipiElementi::getCatInsieme).
    enum Lista { Categorie = 0, Insiemi = 1 };

    ~DialogListaNomi() override;

    // Every element that holds an index into the list takes mappa[index]:
    // every floor with its children at any depth, the default elements and
    // the strata. An index outside mappa becomes 0.
    static void riindicizza(Documento* documento, int lista, const QVector<short>& mappa);
    // The positions after removing entry removed from a list of size names.
    static QVector<short> mappaRimozione(int size, int removed);

protected:
    DialogListaNomi(QWidget* parent, int lista, const char* contesto);
    // Called by the form's owner once its widgets exist.
    void inizia(QComboBox* combo, QLineEdit* nome);
    // "Modifica": the current entry takes the typed name.
    void modifica();

    Documento* m_documento = nullptr;

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_pushButton_piu_clicked();
    void on_pushButton_meno_clicked();
    void on_buttonBox_accepted();

private:
    QVector<QString>& lista() const;
    // The typed name, or empty after telling why it cannot be used.
    QString nomeValido() const;
    void rendiCorrente(int index);

    int m_lista = Categorie;
    const char* m_contesto = nullptr;
    QComboBox* m_combo = nullptr;
    QLineEdit* m_nome = nullptr;
    // For each entry of the combo its position in the document's list,
    // -1 for one added here.
    QVector<int> m_origine;
    bool m_scelto = false;
    bool m_interno = false;
};
