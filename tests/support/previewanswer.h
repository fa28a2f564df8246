#pragma once

#include <QObject>
#include <QString>

#include "modalwatch.h"

// Answers the next library-object preview box by clicking one of its
// buttons with the mouse, after setting its transparency box by a click
// when it differs from transparent.
class PreviewAnswer : public QObject
{
    Q_OBJECT

public:
    // button: the object name of the push button to click.
    PreviewAnswer(const QString& button, bool transparent, QObject* parent = nullptr);

    bool seen() const { return m_watch.shown() > 0; }

private:
    QString m_button;
    bool m_transparent;
    ModalWatch m_watch;
};
