#pragma once

#include <QDialog>

namespace Ui {
class DialogDocfa;
}

// The sheet and the scale of a cadastral (DOCFA) export.
class DialogDocfa : public QDialog
{
    Q_OBJECT

public:
    explicit DialogDocfa(QWidget* parent = nullptr);
    ~DialogDocfa() override;

    // 0 A4, 1 A3.
    int getSheet() const;
    // The denominator of the scale (200 for 1:200); 0 for a text that is no
    // number above 0, which the dialog does not accept.
    float getScale() const;

    // A denominator above 0, a comma counting as the decimal point.
    static float leggiScala(const QString& text);

public slots:
    // Stays open, with a message, on a scale that is no number above 0.
    void accept() override;

private:
    Ui::DialogDocfa* ui;
};
