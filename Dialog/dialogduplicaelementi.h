#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogDuplicaElementi;
}

// The floor the selection is duplicated or elaborated onto. The list
// offers every floor in document order, the one after the active floor
// chosen first.
class DialogDuplicaElementi : public QDialog
{
    Q_OBJECT

public:
    // titolo: which command runs.
    explicit DialogDuplicaElementi(QWidget* parent, const QString& titolo = QString());
    ~DialogDuplicaElementi() override;

    // The chosen floor's index in the document's floors, -1 when no row is
    // current.
    int pianoScelto() const;

private:
    Ui::DialogDuplicaElementi* ui = nullptr;
};
