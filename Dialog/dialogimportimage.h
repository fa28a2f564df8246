#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogImportImage;
}

// The resolution and reference scale of a picture; for an area of a real
// size (cm, width 0 for none) it also shows the pixels and memory they give.
// OK takes them only when the scale is above 0 and the resolution at least 1.
class DialogImportImage : public QDialog
{
    Q_OBJECT

public:
    DialogImportImage(QWidget* parent, double res, double scale, double width = 0, double height = 0);
    ~DialogImportImage() override;

    double getRes() const { return m_res; }
    double getScalaRef() const { return m_scala; }

private slots:
    void on_buttonBox_accepted();

private:
    void mostraPixel();

    Ui::DialogImportImage* ui = nullptr;
    Documento* win = nullptr;
    double m_width = 0;
    double m_height = 0;
    double m_res = 0;
    double m_scala = 0;
};
