#pragma once

#include <QObject>

#include <functional>

// Runs a task once, queued after the first paint of a widget, so that what
// the task costs comes after the user has seen the widget.
class AvvioAlPrimoDisegno : public QObject
{
    Q_OBJECT

public:
    AvvioAlPrimoDisegno(QWidget* widget, std::function<void()> task);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_task;
    bool m_queued = false;
};
