#pragma once

#include <QLineEdit>
#include <QPointer>

// A line edit whose Tab key hands the focus to a chosen next widget.
class myLineEdit : public QLineEdit
{
public:
    explicit myLineEdit(QWidget* parent = nullptr);

    void setNextWidget(QWidget* next) { m_next = next; }
    QWidget* nextWidget() const { return m_next; }

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QWidget> m_next;
};
