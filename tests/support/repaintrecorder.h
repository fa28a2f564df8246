#pragma once

#include <QObject>
#include <QPointer>
#include <QRegion>

class QWidget;

// The paints a widget gets while it lives, and the regions they give.
class RepaintRecorder : public QObject
{
public:
    explicit RepaintRecorder(QWidget* widget);
    ~RepaintRecorder() override;
    QRegion region() const { return m_region; }
    int count() const { return m_count; }
    void clear();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_widget;
    QRegion m_region;
    int m_count = 0;
};
