#pragma once

#include <QWidget>

class CTipoFill;

// The preview of any fill, made for the line fills: a diagonal hatch at a
// fixed 110 dots per inch, a hatch pattern at the preview's own scale.
class WidgetDiagonale : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetDiagonale(QWidget* parent = nullptr);

    void setTratteggio(CTipoFill* fill) { m_fill = fill; }
    CTipoFill* tratteggio() const { return m_fill; }
    // Multiplies the hatch scale by factor.
    void setScalaHatch(double factor) { m_scala *= factor; }
    double getScalaHatch() const { return m_scala; }
    void impostaScalaHatch(double scale) { m_scala = scale; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CTipoFill* m_fill = nullptr;
    double m_scala = 1.0;
};
