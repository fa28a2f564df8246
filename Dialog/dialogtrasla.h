#pragma once

#include <QDialog>

class Documento;
class QLineEdit;

namespace Ui {
class DialogTrasla;
}

// The amounts of a translation in the user's length unit; y is typed
// upwards on the sheet. The height row shows only for a selection of a
// command that applies it.
class DialogTrasla : public QDialog
{
    Q_OBJECT

public:
    // conZ: the caller applies a height; the row still hides with nothing
    // selected.
    DialogTrasla(QWidget* parent, bool conZ);
    ~DialogTrasla() override;

    // cm; valueY() is the scene dy, the typed value negated.
    double valueX() const { return m_x; }
    double valueY() const { return m_y; }
    double valueZ() const { return m_z; }
    bool trasVertex() const { return m_vertici; }

    void accept() override;

private:
    bool leggi(QLineEdit* field, double& value) const;

    Ui::DialogTrasla* ui = nullptr;
    Documento* win = nullptr;
    bool m_conZ = false;
    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
    bool m_vertici = false;
};
