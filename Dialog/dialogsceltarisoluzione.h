#pragma once

#include <QDialog>

namespace Ui {
class DialogSceltaRisoluzione;
}

// Asks the resolution, in dots per inch, of an image to be made.
class DialogSceltaRisoluzione : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSceltaRisoluzione(QWidget* parent);
    ~DialogSceltaRisoluzione() override;

    double getResolution() const;

private:
    Ui::DialogSceltaRisoluzione* ui = nullptr;
};
