#pragma once

#include <QDialog>

class Documento;
class QLineEdit;

namespace Ui {
class DialogImpostazioneOffset;
}

// The offsets the duplicate and elaborate commands give their copies: a
// translation and a turn on one tab, a parallel distance on the other, and
// the number of repetitions below. Nothing is stored here: the caller reads
// the values once the dialog is accepted.
class DialogImpostazioneOffset : public QDialog
{
    Q_OBJECT

public:
    // Lengths in cm, the angle in degrees; parallelo opens the parallel tab.
    DialogImpostazioneOffset(QWidget* parent, short nRipetizioni, double x, double y, double z, double angolo,
                             double parallela, bool parallelo);
    ~DialogImpostazioneOffset() override;

    double tras_x() const { return m_x; }
    double tras_y() const { return m_y; }
    double tras_z() const { return m_z; }
    double angle_rot() const { return m_angolo; }
    double getTras_parallela() const { return m_parallela; }
    short getN_rip() const { return m_ripetizioni; }

    void accept() override;

private:
    bool leggiLunghezza(QLineEdit* field, double& value) const;

    Ui::DialogImpostazioneOffset* ui = nullptr;
    Documento* win = nullptr;
    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
    double m_angolo = 0;
    double m_parallela = 0;
    short m_ripetizioni = 1;
};
