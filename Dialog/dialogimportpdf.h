#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogImportPdf;
}

// The page, rendering resolution, reference scale and background of a PDF
// page placed as a picture. OK closes only on a whole resolution from 1 to
// 65535 and a scale above 0.
class DialogImportPdf : public QDialog
{
    Q_OBJECT

public:
    DialogImportPdf(QWidget* parent, double res, double scale, int page);
    ~DialogImportPdf() override;

    quint16 getRes() const { return m_res; }
    double getScalaRef() const { return m_scala; }
    quint16 getNumPag() const;
    bool getBackground() const;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogImportPdf* ui = nullptr;
    Documento* win = nullptr;
    quint16 m_res = 0;
    double m_scala = 0;
};
