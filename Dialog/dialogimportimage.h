#pragma once

#include <QDialog>

namespace Ui {
class DialogImportImage;
}

// The resolution and reference scale of an image of a real size (cm); it
// shows the size in pixels they give.
class DialogImportImage : public QDialog
{
    Q_OBJECT

public:
    DialogImportImage(QWidget* parent, double resolution, double naturalScale, double width, double height);
    ~DialogImportImage() override;

    double getRes() const;
    double getScalaRef() const;

private:
    void mostraPixel();

    Ui::DialogImportImage* ui = nullptr;
    double m_width = 0;
    double m_height = 0;
};
