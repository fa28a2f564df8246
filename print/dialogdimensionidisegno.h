#pragma once

#include <QDialog>
#include <QList>
#include <QPageSize>
#include <QPrinterInfo>
#include <QRectF>

class Documento;
class PrintLayoutWindow;
class QPageSetupDialog;
class QLineEdit;
class QPrinter;

namespace Ui {
class DialogDimensioniDisegno;
}

// The size of the current print sheet, the printer its pages come from and
// the two print options. A printer chosen in the list becomes the
// document's only on OK.
class DialogDimensioniDisegno : public QDialog
{
    Q_OBJECT

public:
    DialogDimensioniDisegno(QWidget* parent, PrintLayoutWindow* window);
    ~DialogDimensioniDisegno() override;

    // Loads the current sheet, the page grid, the printers and the options.
    void initDialog(Documento* documento);
    // The sheet set to the whole pages that cover point (cm from the
    // sheet's bottom-left corner).
    void setDimensione(QPointF point);
    // The printer chosen in the list, in place of the document's on OK.
    void updatePaper(const QPrinterInfo& info);
    void updateOrientation(bool verticale);

    // Pages of page a sheet covers; a size that passes a whole number of
    // pages by 0.05 cm or less starts no further page.
    static int contaPagine(const QSizeF& sheet, const QSizeF& page);
    // Direct print suits the PDF printers, which ask nothing more.
    static bool stampaDirettaPer(const QString& printerName);

    // The sizes are read again; the dialog stays open while one is refused.
    void accept() override;

private slots:
    void on_pushButton_clicked();
    void on_lineEditLarghezza_editingFinished();
    void on_lineEditAltezza_editingFinished();
    void on_buttonBox_accepted();
    void on_comboBox_listaStampanti_currentIndexChanged(int index);
    void on_comboBox_paper_list_currentIndexChanged(int index);
    void on_radioButton_Vert_clicked();
    void on_radioButton_Oriz_clicked();

private:
    // The printer the dialog works on: the one chosen in the list, else the
    // document's.
    QPrinter* stampante() const;
    QSizeF paginaStampante() const;
    // The frame's page from the printer's page layout.
    void paginaDaLayout();
    void mostraPagine(const QSizeF& page);
    // The sizes shown in the fields, as the dialog wrote them.
    void scriviDimensioni();
    // The size a field holds: the exact one while its text is the one the
    // dialog wrote, so that a look and OK round nothing; false after the
    // formatter's message.
    bool leggiDimensione(QLineEdit* field, const QString& scritto, double esatto, double& value) const;

    Ui::DialogDimensioniDisegno* ui;
    Documento* mainWindow = nullptr;
    PrintLayoutWindow* printLayoutWindow = nullptr;
    QRectF disegno;
    bool valido = false;
    QList<QPrinterInfo> listaStampanti;
    QList<QPageSize> listaFormati;
    QString m_larghezzaScritta;
    QString m_altezzaScritta;
    // Owned until OK hands them to the document.
    QPrinter* m_nuovaStampante = nullptr;
    QPageSetupDialog* m_nuovoSetup = nullptr;
};
