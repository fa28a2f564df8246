#pragma once

#include <QDialog>

class Documento;
class QLineEdit;

namespace Ui {
class DialogStiramentoParametrico;
}

// The amounts of a stretch across a line: left and right of a vertical
// line, above and below a horizontal one, in the user's length unit, and
// what the stretch takes along.
class DialogStiramentoParametrico : public QDialog
{
    Q_OBJECT

public:
    // isoriz: the line is vertical, the stretch runs left and right;
    // stira 1 for a single object, 2 for the floor.
    DialogStiramentoParametrico(QWidget* parent, bool isoriz, short stira);
    ~DialogStiramentoParametrico() override;

    // cm.
    double valStretchsxup() const;
    double valStretchdxdown() const;
    bool stretchMurPorFin() const;
    bool stretchOggetti() const;
    bool stretchPuntiAggancio() const;
    bool stretchLuci() const;

    void accept() override;

private:
    // The two fields of the page shown.
    QLineEdit* primo() const;
    QLineEdit* secondo() const;
    bool leggi(QLineEdit* field, double& value) const;
    void copiaSimmetrico(QLineEdit* from, QLineEdit* to, const QString& text);

    Ui::DialogStiramentoParametrico* ui = nullptr;
    Documento* win = nullptr;
};
