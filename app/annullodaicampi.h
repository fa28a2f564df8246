#pragma once

#include <QObject>

class QWidget;

// Ctrl+Z and Ctrl+Shift+Z pressed in a page's field: while the field holds
// typing not yet given to the drawing they are the field's own; once its
// value went in (the field is no longer modified) they reach the window's
// Annulla and Ripristina, as they do from the plan.
class AnnulloDaiCampi : public QObject
{
    Q_OBJECT

public:
    // Watches every line edit under window.
    explicit AnnulloDaiCampi(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
