#pragma once

#include <QWidget>

class CTipoLinea;

// Preview of a line type: its dashes drawn as on screen, one centimetre of
// pattern one centimetre of the screen, at the pen width it is given.
class WidgetTipoLinea : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetTipoLinea(QWidget* parent = nullptr);

    void setTipoLinea(CTipoLinea* tipoLinea);
    CTipoLinea* tipoLinea() const { return mtipoLinea; }
    // Pen width in pixels.
    void setSpessore(qreal spessore);
    qreal spessore() const { return mspessore; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CTipoLinea* mtipoLinea = nullptr;
    qreal mspessore = 1;
};
