#pragma once

#include <QWidget>

class CTipoFill;

// A pane filled with a fill's brush; the fill is owned elsewhere.
class WidgetBrush : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetBrush(QWidget* parent = nullptr);

    void setBrush(CTipoFill* fill) { m_fill = fill; }
    CTipoFill* brush() const { return m_fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CTipoFill* m_fill = nullptr;
};
