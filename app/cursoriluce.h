#pragma once

#include <memory>

#include <QObject>

#include "scene/propertycommand.h"

class MainWindow;

// The light page's dials and sliders. A drag is one undo step: the press
// builds the property's command (the old values recorded), the moves show
// each value on the selected lights unrecorded, the release gives the
// command its final value and pushes it. A change without a drag (keys, a
// click beside the handle) is a step of its own. The dials stop every 15
// degrees.
class CursoriLuce : public QObject
{
public:
    explicit CursoriLuce(MainWindow* window);
    ~CursoriLuce() override;

private:
    void premuto(int control);
    void mosso(int control, int value);
    void rilasciato(int control);
    // The property's value for a control's position, and the page's display
    // of it (dials put back on their rounded angle, fields).
    qreal valore(int control, int value) const;
    void mostra(int control, int value);

    MainWindow* m_win;
    std::unique_ptr<PropertyCommand<qreal>> m_tenuto;
    int m_controllo = -1;
};
