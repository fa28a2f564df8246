#include "dialogveltocadabout2.h"

#include "mainwindow.h"
#include "ui_dialogveltocadabout2.h"

#include "core/utility.h"

namespace {
// The processor this build runs on.
QString processore()
{
#if defined(Q_PROCESSOR_ARM_64)
    return QStringLiteral("Arm64");
#elif defined(Q_PROCESSOR_X86_64)
    return QStringLiteral("x86_64");
#else
    return QSysInfo::buildCpuArchitecture();
#endif
}
} // namespace

DialogVeltoCadAbout2::DialogVeltoCadAbout2(MainWindow* parent)
    : QDialog(parent)
    , ui(new Ui::DialogVeltoCadAbout2)
{
    ui->setupUi(this);
    if (parent) {
        ui->versione->setText(
            QObject::tr("Codice:%1 Versione:%2")
                .arg(QString::number(parent->getCurrentVersion()), parent->getCurrentStringVersion()));
    }
    ui->label_Arc->setText(processore());
}

DialogVeltoCadAbout2::~DialogVeltoCadAbout2()
{
    delete ui;
}

void DialogVeltoCadAbout2::on_pushButton_2_clicked()
{
    utility::alertMessage(tr("Velto.Cad è realizzato con Qt, OGRE, Clipper e Poppler.\n"
                             "Grazie a chi sviluppa questi progetti liberi."));
}
