#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogImportPdfOptions;
}

// The page, scale, rotation and switches of a PDF page turned into drawing
// elements. OK takes them only when the scale is a positive number.
class DialogImportPdfOptions : public QDialog
{
    Q_OBJECT

public:
    explicit DialogImportPdfOptions(QWidget* parent);
    ~DialogImportPdfOptions() override;

    int getNumPage() const;
    // The scale text as a plain number, 0 when it is none.
    double getScale() const;
    // 0, 90, 180 or 270.
    double getRotation() const;
    bool getVector_Geom() const;
    bool getSolidFill() const;
    bool getTrueTypeText() const;
    bool getRasterImage() const;
    bool getShadingObject() const;
    bool getWidget() const;
    bool getJoinSegArc() const;
    bool getConvertSolidFillHatches() const;
    bool getLineWeight() const;
    bool get2D_optimization() const;
    bool getUse_RGB_Color() const;
    bool getClipping() const;
    bool getClipPageBorder() const;
    bool getClipImage() const;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogImportPdfOptions* ui = nullptr;
    Documento* win = nullptr;
};
