#pragma once

#include <QDialog>

namespace Ui {
class DialogExportIFC;
}

// The IFC export's schema: three choices, IFC4 first offered.
class DialogExportIFC : public QDialog
{
    Q_OBJECT

public:
    explicit DialogExportIFC(QWidget* parent = nullptr);
    ~DialogExportIFC() override;

    // 1 IFC4, 2 IFC4X3, 3 the hidden fourth choice, 0 IFC2X3.
    int getVersion() const;

private:
    Ui::DialogExportIFC* ui = nullptr;
};
