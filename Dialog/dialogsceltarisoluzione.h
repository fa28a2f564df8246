#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogSceltaRisoluzione;
}

// Asks the resolution, in dots per inch, of an image to be made. It ends
// accepted only with a resolution that reads within its range.
class DialogSceltaRisoluzione : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSceltaRisoluzione(QWidget* parent);
    ~DialogSceltaRisoluzione() override;

    double getResolution() const { return m_risoluzione; }

    static constexpr double kMinima = 10;
    static constexpr double kMassima = 4000;

private slots:
    void on__risoluzione_editingFinished();
    void on_comboBox_risoluzione_activated(int index);
    void on_buttonBox_accepted();

private:
    bool leggi(double& value);

    Ui::DialogSceltaRisoluzione* ui = nullptr;
    Documento* win = nullptr;
    double m_risoluzione = 300;
    bool m_valido = true;
    QString m_testoLetto;
};
