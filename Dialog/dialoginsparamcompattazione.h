#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogInsParamCompattazione;
}

// The settings of one compaction of coaxial segments: the two tolerances of
// the rejoining and the four switches. It always opens on the defaults.
class DialogInsParamCompattazione : public QDialog
{
    Q_OBJECT

public:
    explicit DialogInsParamCompattazione(QWidget* parent);
    ~DialogInsParamCompattazione() override;

    // cm and degrees, as accepted.
    double getMaxDistEstremi() const { return m_maxDist; }
    double angoloTolleranza() const { return m_angolo; }
    bool soloOmogenei() const;
    bool soloStessoPiano() const;
    bool eliminaPorzioniCoinc() const;
    bool eliminaPunti() const;

    void accept() override;

private:
    Ui::DialogInsParamCompattazione* ui = nullptr;
    Documento* win = nullptr;
    double m_maxDist = 1;
    double m_angolo = 1;
};
