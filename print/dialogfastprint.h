#pragma once

#include <QDialog>

namespace Ui {
class DialogFastPrint;
}

// Direct print: the printer, page size and orientation a print will use,
// confirmed with OK in place of the system print dialog.
class DialogFastPrint : public QDialog
{
    Q_OBJECT

public:
    DialogFastPrint(QWidget* parent, const QString& printer, const QString& page, const QString& orientation);
    ~DialogFastPrint() override;

private:
    Ui::DialogFastPrint* ui;
};
