#pragma once

#include <QString>

class DialogImportPdfOptions;
class MainWindow;
class OdDbDatabase;
class PdfImportProperties;

// The text a PDF import result is shown with; a code with no text of its
// own shows the general failure's.
QString testoRisultatoPdf(int code);

// The importer's nineteen values, in their order, from the dialog.
void impostaProprietaPdf(PdfImportProperties* properties, const DialogImportPdfOptions& options,
                         OdDbDatabase* database, const QString& path);

// "Converti PDF ...": one page of a PDF file into an imported drawing on
// the active floor, through the drawing kit; fileName empty asks for it.
void ConvertiPdf(MainWindow* win, QString fileName = QString());
