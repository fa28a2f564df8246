#pragma once

#include <QDialog>

class QProgressBar;

namespace Ui {
class DialogReadWriteDxfDwg;
}

// The progress box of DWG/DXF reads, writes and imports: its users open it
// window-modal and the drawing kit's progress meter moves its bar.
class DialogReadWriteDxfDwg : public QDialog
{
    Q_OBJECT

public:
    explicit DialogReadWriteDxfDwg(QWidget* parent = nullptr);
    ~DialogReadWriteDxfDwg() override;

    // The file name first, later the stage texts.
    void setNameFile(const QString& text);
    QProgressBar* progressBar() const;

private:
    Ui::DialogReadWriteDxfDwg* ui;
};
