#pragma once

#include <QToolButton>

class MainWindow;

// The drafting-angle button: pictures the current drafting-machine angle
// and opens the menu of drafting angles.
class PushTecnigrafo : public QToolButton
{
public:
    explicit PushTecnigrafo(QWidget* parent = nullptr);

    void setDocument(MainWindow* win) { m_window = win; }
    MainWindow* document() const { return m_window; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MainWindow* m_window = nullptr;
};
