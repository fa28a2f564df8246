#include "Dialog/dialogseguipercorso.h"

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/cameraitem.h"
#include "elements/ctipielementi.h"
#include "ui_dialogseguipercorso.h"

namespace {

MyFormatter* lunghezze(Documento* win)
{
    static MyFormatter fallback;
    return win ? win->FormatLunghezza() : &fallback;
}

} // namespace

DialogSeguiPercorso::DialogSeguiPercorso(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSeguiPercorso)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
}

DialogSeguiPercorso::~DialogSeguiPercorso()
{
    delete ui;
}

void DialogSeguiPercorso::initDialog()
{
    MyFormatter* f = lunghezze(win);
    ui->lineEdit_velocita->setText(f->formatReal(m_velocita));
    ui->lineEdit_altezza->setText(f->formatReal(m_altezza));
    m_valid = true;
    if (win) {
        const QList<CTipiElementi*>& selection = win->m_list_currentSelection;
        QGraphicsItem* item =
            selection.size() == 1 ? dynamic_cast<QGraphicsItem*>(selection.first()) : nullptr;
        if (item && item->type() == QGraphicsItem::UserType + TYPE_POLYGON) {
            ui->groupBox->setEnabled(true);
            ui->groupBox_giraattorno->setEnabled(false);
        } else if (selection.isEmpty()) {
            ui->groupBox->setEnabled(false);
            ui->groupBox_giraattorno->setEnabled(true);
        }
    }
    ui->groupBox_2->setChecked(m_filmato);
    ui->comboBox_frame->setCurrentIndex(m_fps / 10 - 1);
    ui->comboBox_formato->setCurrentIndex(m_formato);
    ui->checkBox_verticale->setChecked(m_verticale);
}

bool DialogSeguiPercorso::leggiVelocita()
{
    double value = 0;
    m_valid = lunghezze(win)->lineEditToReal(ui->lineEdit_velocita, 0.01, 1e99, value);
    if (m_valid)
        m_velocita = value;
    return m_valid;
}

bool DialogSeguiPercorso::leggiAltezza()
{
    double value = 0;
    m_valid = lunghezze(win)->lineEditToReal(ui->lineEdit_altezza, -1e99, 1e99, value);
    if (m_valid)
        m_altezza = value;
    return m_valid;
}

void DialogSeguiPercorso::on_lineEdit_velocita_editingFinished()
{
    leggiVelocita();
}

void DialogSeguiPercorso::on_lineEdit_altezza_editingFinished()
{
    leggiAltezza();
}

// A field the formatter refused keeps the dialog open: the walk would
// otherwise run with values the user did not ask for.
void DialogSeguiPercorso::on_buttonBox_accepted()
{
    // Read again, so that a refused field says why once more.
    if (!leggiVelocita() || !leggiAltezza())
        return;
    if (win && win->mycamera) {
        // Eye and target at one height: the walk looks level.
        win->mycamera->setAltezzaCamera(m_altezza);
        win->mycamera->setAltezzaOsservato(m_altezza);
        win->mycamera->update();
    }
    m_filmato = ui->groupBox_2->isChecked();
    if (m_filmato) {
        m_fps = ui->comboBox_frame->currentIndex() * 10 + 10;
        m_formato = ui->comboBox_formato->currentIndex();
        m_verticale = ui->checkBox_verticale->isChecked();
    }
    accept();
}
