#pragma once

#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

// A message the program shows would wait for the user: it is answered and
// counted. Installed on the application.
class AnswerMessages : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                ++count;
                QTimer::singleShot(0, box, &QMessageBox::accept);
            }
        }
        return false;
    }
};
