#pragma once

#include <QPushButton>

class CTipoFill;

// A push button painted as a swatch of a fill. Pressed, it may open the
// fill picker itself and take the fill chosen there.
class FillButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FillButton(QWidget* parent = nullptr);

    QWidget* owner() const { return mparent; }
    bool isPressedDown() const { return mpressed; }

    // Whether a press opens the picker. Until the owner says, a button
    // opens it unless its parent holds exactly three children (the
    // panel's own button, whose click the window answers).
    void setApreSelettore(bool open);
    bool apreSelettore() const;

    // The fill shown, owned elsewhere; the owner repaints after setting it.
    CTipoFill* mfill = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Apertura { Regola, Si, No };

    bool mpressed = false;
    QWidget* mparent = nullptr;
    Apertura m_apertura = Apertura::Regola;
};
