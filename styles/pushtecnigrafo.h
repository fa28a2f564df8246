#pragma once

#include <QToolButton>

class Documento;

// The drafting-angle button: pictures the current drafting-machine angle
// and opens the menu of drafting angles.
class PushTecnigrafo : public QToolButton
{
public:
    explicit PushTecnigrafo(QWidget* parent = nullptr);

    void setDocument(Documento* win) { m_window = win; }
    Documento* document() const { return m_window; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Documento* m_window = nullptr;
};
