#pragma once

#include <QDialog>

namespace Ui {
class DialogStoStampando;
}

// The progress box of a sheet's pictures being recorded or printed: a
// headline, the floor at work and a meter. No buttons: it goes with its caller.
class DialogStoStampando : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStoStampando(QWidget* parent = nullptr);
    ~DialogStoStampando() override;

    void setTesto(const QString& text);
    void setMeterMax(int maximum);
    void setMeterValue(int value);
    // A busy indicator in place of the meter.
    void setUndefprogressBar();
    void setTextVisible(bool visible);

private:
    Ui::DialogStoStampando* ui;
};
