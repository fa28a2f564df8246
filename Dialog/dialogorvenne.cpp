/*
 * Ties the form of map captures to the list, insertion and deletion inherited from
 * DialogImmaginiInScala. The Internet button runs the external program; afterwards the executable
 * is checked again and the list refreshed, so new captures can appear. A double click closes the
 * dialog according to the result of inserisci(), while OK inserts after the dialog has closed.
 */
#include "Dialog/dialogorvenne.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "core/utility.h"
#include "ui_dialogorvenne.h"

DialogOrvenne::DialogOrvenne(QWidget* parent, const QString& program)
    : DialogImmaginiInScala(parent, QStringLiteral("Calvestra_MAP"), QLatin1Char('_'))
    , ui(new Ui::DialogOrvenne)
    , m_programma(program)
{
    ui->setupUi(this);
    preparaLista(ui->listWidget, ui->nomeImmagine, {ui->listWidget, ui->cancella, ui->pushButton, ui->buttonBox});
    abilitaInternet();
}

DialogOrvenne::~DialogOrvenne()
{
    delete ui;
}

void DialogOrvenne::abilitaInternet()
{
    const QFileInfo program(m_programma);
    // isFile() is needed beside isExecutable(), since a directory can carry the execute permission
    // too.
    const bool there = !m_programma.isEmpty() && program.isFile() && program.isExecutable();
    ui->pushButton->setEnabled(there);
    ui->pushButton->setToolTip(there ? QString()
                                     : tr("Il programma delle mappe non è installato: %1")
                                           .arg(m_programma.isEmpty() ? tr("nessun percorso")
                                                                      : QDir::toNativeSeparators(m_programma)));
}

void DialogOrvenne::on_pushButton_clicked()
{
    QProcess process;
    if (!eseguiProgramma(m_programma, process))
        utility::alertMessage(tr("Impossibile avviare il programma delle mappe %1: %2")
                                  .arg(QDir::toNativeSeparators(m_programma), process.errorString()));
    // Done after a failed start as well: the button then goes off if the executable has gone.
    abilitaInternet();
    aggiorna();
}

void DialogOrvenne::on_listWidget_currentRowChanged(int row)
{
    mostraNome(row);
}

void DialogOrvenne::on_listWidget_itemDoubleClicked(QListWidgetItem*)
{
    const Esito esito = inserisci();
    // Another result keeps the dialog open, so a different capture can be chosen.
    if (esito == Esito::Inserita || esito == Esito::NessunaImmagine)
        done(QDialog::Accepted);
}

void DialogOrvenne::on_buttonBox_accepted()
{
    // The form's own connection has already closed the dialog.
    inserisci();
}

void DialogOrvenne::on_cancella_clicked()
{
    elimina();
}
