#pragma once

#include <QDialog>

class Documento;
class QButtonGroup;
class QLineEdit;

namespace Ui {
class DialogDeforma;
}

// The three factors of a scaling and its reference: the origin, a click of
// the mouse or the centre of the selection.
class DialogDeforma : public QDialog
{
    Q_OBJECT

public:
    // local: the origin choice names the local origin; nessunaSelezione:
    // there is no selection to take the centre of.
    DialogDeforma(QWidget* parent, bool local, bool nessunaSelezione);
    ~DialogDeforma() override;

    // For a command that takes no click.
    void disableClickMouse();

    double coef_X() const { return m_x; }
    double coef_Y() const { return m_y; }
    double coef_Z() const { return m_z; }
    // 0 origin, 1 mouse click, 2 centre of the selection.
    int tipoDef() const;
    bool isLocal() const { return m_local; }

    void accept() override;

private:
    bool leggi(QLineEdit* field, double& value) const;

    Ui::DialogDeforma* ui = nullptr;
    Documento* win = nullptr;
    QButtonGroup* m_gruppo = nullptr;
    bool m_local = false;
    double m_x = 1;
    double m_y = 1;
    double m_z = 1;
};
