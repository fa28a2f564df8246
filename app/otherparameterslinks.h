#pragma once

#include <QObject>

namespace Ui { class MainWindow; }

// The ">" buttons of the text-to-rectangle element pages: each turns the
// property panel to the page of further data (the point-cloud page's to the
// cloud groups) and leaves the window's current element page as it is, so
// that page's edits still apply to that element kind.
class OtherParametersLinks : public QObject
{
    Q_OBJECT

public:
    OtherParametersLinks(Ui::MainWindow* ui, QObject* parent);
};
