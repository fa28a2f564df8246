// The text page of the element panel: each control goes to the selected
// texts, or to the default text when none is selected.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QFontDialog>
#include <QUndoStack>

#include "app/campodigitato.h"
#include "app/panelchoicevalues.h"
#include "app/panels/pannellielementi.h"
#include "core/myformatter.h"
#include "elements/ctipotxtrec.h"
#include "scene/tabellaproprieta.h"
#include "scene/scene.h"

namespace {

QList<CTipoTxtRec*> testiSelezionati(Scene* scene)
{
    QList<CTipoTxtRec*> out;
    if (!scene)
        return out;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
            out.append(text);
    }
    return out;
}

} // namespace

// The font the page starts from: the one selected text's, else the default
// text's.
static QFont fontDiPartenza(MainWindow* win)
{
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    if (selected.size() == 1) {
        if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(selected.constFirst()))
            return text->font();
    }
    return win->defaultText()->font();
}

void MainWindow::on_font_clicked()
{
    if (!m_scene)
        return;
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, fontDiPartenza(this), this, tr("Opzioni font"),
                                              QFontDialog::DontUseNativeDialog);
    if (!ok)
        return;
    m_scene->applicaProprieta(Proprieta::Font, chosen);
    PannelliElementi::riempiTesto(this);
    ui->lineEdit_textsize->setText(FormatCoefficienti()->formatReal(chosen.pointSizeF()));
}

void MainWindow::on_fontComboBox_currentFontChanged(const QFont& f)
{
    if (!m_scene)
        return;
    QFont font = fontDiPartenza(this);
    font.setFamily(f.family());
    m_scene->applicaProprieta(Proprieta::FontFamily, font);
    ui->lineEdit_textsize->setText(FormatCoefficienti()->formatReal(font.pointSizeF()));
}

void MainWindow::on_lineEdit_textsize_editingFinished()
{
    double size = 0;
    if (!m_scene || !CampoDigitato::positivo(ui->lineEdit_textsize, FormatCoefficienti(), 10000, size))
        return;
    const QList<CTipoTxtRec*> texts = testiSelezionati(m_scene);
    if (texts.size() > 1) {
        // Each text takes the size in its own family and style: one step.
        undoStack->beginMacro(QObject::tr("Carattere"));
        for (CTipoTxtRec* text : texts) {
            QFont font = text->font();
            font.setPointSizeF(size);
            undoStack->push(new PropertyCommand<QFont>(Proprieta::Font, {text}, font, this));
        }
        undoStack->endMacro();
        return;
    }
    QFont font = fontDiPartenza(this);
    font.setPointSizeF(size);
    m_scene->applicaProprieta(Proprieta::Font, font);
    ui->lineEdit_textsize->setText(FormatCoefficienti()->formatReal(font.pointSizeF()));
    ui->lineEdit_textsize->setModified(false);
}

// One point up or down on each selected text, its own family and style
// kept; not an undo step.
static void cambiaDimensioneTesti(MainWindow* win, qreal step)
{
    Scene* scene = win->scene();
    if (!scene)
        return;
    const QList<QGraphicsItem*> selected = scene->selectedItems();
    if (selected.isEmpty())
        return;
    for (QGraphicsItem* item : selected) {
        auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
        if (!text)
            continue;
        QFont font = text->font();
        if (font.pointSizeF() + step <= 0)
            continue;
        font.setPointSizeF(font.pointSizeF() + step);
        TabellaProprieta::dai(Proprieta::Font, win, text, font);
        if (selected.size() == 1)
            PannelliElementi::riempiTesto(win);
    }
    win->setWindowModified(true);
}

void MainWindow::on_pushButton_aumentatesto_clicked()
{
    cambiaDimensioneTesti(this, 1);
}

void MainWindow::on_pushButton_diminuiscitesto_clicked()
{
    cambiaDimensioneTesti(this, -1);
}

void MainWindow::on_comboBoxWeight_currentIndexChanged(int index)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::PesoCarattere,
                                  int(QFont::Weight(PanelChoiceValues::fontWeight(index))));
}

void MainWindow::on_inclinazionecomboBox_currentIndexChanged(int index)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::InclinazioneCarattere, int(PanelChoiceValues::fontStyle(index)));
}

void MainWindow::on_stretchcomboBox_currentIndexChanged(int index)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::LarghezzaCarattere,
                                  int(QFont::Stretch(PanelChoiceValues::fontStretch(index))));
}

void MainWindow::on_checkBoxsottolineato_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::Sottolineato, checked);
}

void MainWindow::on_checkBoxgrassetto_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::Grassetto, checked);
}

void MainWindow::on_checkBoxitalico_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::Corsivo, checked);
}

void MainWindow::on_checkBoxbarrato_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::Barrato, checked);
}

void MainWindow::on_checkBoxsfondo_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::SfondoTesto, checked);
}

// Scene rotations turn clockwise: the y axis points down.
void MainWindow::on_angoloTesto_editingFinished()
{
    double angle = 0;
    if (m_scene && CampoDigitato::reale(ui->angoloTesto, FormatAngle(), -360, 360, angle))
        m_scene->applicaProprieta(Proprieta::RotazioneTesto, -angle);
}

void MainWindow::on_radioButtonSinistra_clicked()
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::AllineamentoTesto, int(Qt::AlignLeft));
}

void MainWindow::on_radioButtonCentrato_clicked()
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::AllineamentoTesto, int(Qt::AlignCenter));
}

void MainWindow::on_radioButtonDestra_clicked()
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::AllineamentoTesto, int(Qt::AlignRight));
}
