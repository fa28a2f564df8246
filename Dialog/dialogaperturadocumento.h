#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DialogAperturaDocumento;
}

// The progress box of long document operations: one centred label that the
// working code changes at every step.
class DialogAperturaDocumento : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAperturaDocumento(QWidget* parent = nullptr);
    ~DialogAperturaDocumento() override;

    void setLabel(const QString& text);
    QString label() const;

private:
    Ui::DialogAperturaDocumento* ui = nullptr;
};
