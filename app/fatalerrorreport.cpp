#include "fatalerrorreport.h"

#include <QCoreApplication>
#include <QMessageBox>

QString FatalErrorReport::text()
{
    return QCoreApplication::translate("MyApplication", "⚠ Attenzione - Errore fatale");
}

QString FatalErrorReport::informativeText()
{
    return QCoreApplication::translate("MyApplication",
               "Quando si prova a recuperare un file dopo un blocco del programma, potrebbero verificarsi errori o dati danneggiati.")
        + QLatin1Char('\n')
        + QCoreApplication::translate("MyApplication",
               "Il programma non può proseguire e uscirà. Ti verrà chiesto se vuoi salvare con un salvataggio di emergenza. i fIle salvati in questo modo possono ancora contenere degli errori. Per sicurezza, è consigliato ripartire da un file di backup salvato in precedenza.");
}

void FatalErrorReport::show(QWidget* parent)
{
    QMessageBox box(parent);
    box.setWindowTitle(QString());
    box.setIcon(QMessageBox::Warning);
    box.setStandardButtons(QMessageBox::Ok);
    box.setText(text());
    box.setInformativeText(informativeText());
    box.exec();
}
