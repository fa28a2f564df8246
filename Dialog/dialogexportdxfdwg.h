#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DialogExportDxfDwg;
}

// The choices of a DWG/DXF export: format, version, the picture format of
// a plan export or how a 3D export turns faces. DWG and DWF keep their
// places in the list but cannot be chosen: nothing here writes them.
class DialogExportDxfDwg : public QDialog
{
    Q_OBJECT

public:
    DialogExportDxfDwg(QWidget* window, bool model3D);
    ~DialogExportDxfDwg() override;

    // 0 DWG, 1 DXF, 2 DXB, 3 DWF.
    int getTipo() const;
    // The index in the version list: "ACAD12" ... "ACAD2018", for DWF
    // "v6.0", "Xps".
    int getVersione() const;
    QString getTipoImg() const;
    bool getSplitFace() const;

private slots:
    void on_comboBox_Tipo_currentIndexChanged(int index);

private:
    Ui::DialogExportDxfDwg* ui;
};
