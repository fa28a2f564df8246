/*
 * Animates a light over the days of a year or the hours of a day. Both run buttons go through
 * esegui, which moves a slider; the slider's valueChanged slot places the sun, asks for a render
 * and calls cattura, so dragging by hand and a run share one path. The constructor adopts the
 * given light, or switches the others off and makes its own, and done settles either case. A
 * filmed run keeps its state in m_cartella, m_contatore and m_interrotto, the last of which ends
 * the loop after a failure.
 */
#include "Dialog/dialogluceanno.h"

#include <QCoreApplication>
#include <QDate>
#include <QGraphicsItem>
#include <QPushButton>
#include <QSize>
#include <QTemporaryDir>

#include "core/globaliunit.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "geometry3d/ogre3dwin.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "ui_dialogluceanno.h"

DialogLuceAnno::DialogLuceAnno(CTipoLuceRec* light, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogLuceAnno)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    // A given light stays its owner's: m_soleProprio remains false, so done neither adds nor
    // deletes it, and the other lights are left as they are.
    if (light) {
        m_sole = light;
        light->setObjectName(QString());
        return;
    }
    if (!win || !win->overlayLayer)
        return;
    Vista3D* vista = win->vista3D();
    if (win->scene()) {
        const QList<QGraphicsItem*> items = win->scene()->items();
        for (QGraphicsItem* item : items) {
            auto* other = qgraphicsitem_cast<CTipoLuceRec*>(item);
            if (!other || other->deleted())
                continue;
            m_luciSalvate.append({other, other->accesa()});
            other->setAccesa(false);
            other->update();
            if (other->getLightOgre3d()) {
                vista->removeLight(other);
                other->setLightOgre3d(nullptr);
            }
        }
    }
    // Made after the loop over the scene, so the new sun is not among the lights switched off.
    auto* sun = new CTipoLuceRec(kDirectionLight, win->overlayLayer);
    sun->setObjectName(QStringLiteral("newsun"));
    sun->setLightColor(QColor(255, 255, 255, 255));
    sun->setPos(0, 0);
    sun->setMyDocument(win);
    if (vista->presente())
        vista->addLight(sun);
    m_sole = sun;
    m_soleProprio = true;
    ui->groupBox_3->setChecked(m_filmato);
    // The choices run in tens from 10: a rate of 30 selects index 2, and esegui turns index 2 back
    // into 30.
    ui->comboBox_frame->setCurrentIndex(m_frameRate / 10 - 1);
    ui->comboBox_formato->setCurrentIndex(m_formato);
    ui->checkBox_verticale->setChecked(m_verticale);
}

DialogLuceAnno::~DialogLuceAnno()
{
    delete ui;
}

void DialogLuceAnno::initDialog()
{
    utility::calcolaAlbaTramonto(win, m_alba, m_tramonto);
    // The daylight is cut in 200 steps: from 6 to 18 one step is 0.06 hours, slider value 100
    // means 12:00, and 199, the last of a run, means 17.94, one step short of sunset.
    m_passoOra = (m_tramonto - m_alba) / 200;
}

void DialogLuceAnno::risoluzioneVideo()
{
    m_formato = ui->comboBox_formato->currentIndex();
    const QSize size = utility::dimensioniFilmato(m_formato, ui->checkBox_verticale->isChecked());
    m_larghezza = size.width();
    m_altezza = size.height();
}

QString DialogLuceAnno::cartellaFrame() const
{
    return m_cartella ? m_cartella->path() : QString();
}

// m_contatore grows after a successful write, so the files are numbered from 0 without gaps. A
// missing view or image, or a failed write, sets m_interrotto, which stops the run and leaves out
// its video.
void DialogLuceAnno::cattura()
{
    if (!m_filmato || !m_cartella || m_interrotto)
        return;
    auto* view = win ? dynamic_cast<Ogre3DWin*>(win->vista3D()) : nullptr;
    const QImage image = view ? view->getImageRect(m_larghezza, m_altezza) : QImage();
    const QString path = m_cartella->path() + QStringLiteral("/frame_%1.png").arg(m_contatore);
    if (image.isNull()) {
        m_interrotto = true;
        utility::alertMessage(tr("La vista 3D non ha dato l'immagine del fotogramma %1: il filmato è interrotto.")
                                  .arg(m_contatore));
        return;
    }
    if (!utility::writeImageToFile(image, path)) {
        m_interrotto = true;
        utility::alertMessage(tr("Il fotogramma %1 non è stato salvato: il filmato è interrotto.").arg(m_contatore));
        return;
    }
    ++m_contatore;
}

void DialogLuceAnno::on_horizontalSlider_anno_valueChanged(int value)
{
    // Lets pending events through during a run, so the window keeps responding; this is why esegui
    // has to lock the controls.
    QCoreApplication::processEvents();
    int giorno = 1, mese = 0;
    utility::GiornoAnnoToGiornoMese(value, giorno, mese);
    ui->label_data->setText(QDate(QDate::currentDate().year(), mese + 1, giorno).toString());
    ui->horizontalSlider_anno->repaint();
    if (!win)
        return;
    // The sun is moved and the render requested before the capture, so that a frame shows its own
    // step.
    utility::calcolaLuceSolare(win, value, win->gPOF.oraDecimale, m_sole);
    win->finestra()->usaRenderOneFrame();
    cattura();
}

void DialogLuceAnno::on_horizontalSlider_anno_sliderReleased()
{
    if (!win)
        return;
    // Dragging is a preview; the day is stored on release, and sunrise, sunset and step are worked
    // out again because the hour slider depends on them. setValue does not emit sliderReleased, so
    // a run leaves the stored day alone.
    win->gPOX.numGiorno = ui->horizontalSlider_anno->value();
    initDialog();
}

void DialogLuceAnno::on_horizontalSlider_giorno_valueChanged(int value)
{
    QCoreApplication::processEvents();
    const double ora = value * m_passoOra + m_alba;
    ui->label_ora->setText(utility::OraDecToOraMinutoStr(ora));
    ui->horizontalSlider_giorno->repaint();
    if (!win)
        return;
    // The day is the stored one, while the hour comes from the slider and is not stored before the
    // release.
    utility::calcolaLuceSolare(win, win->gPOX.numGiorno, ora, m_sole);
    win->finestra()->usaRenderOneFrame();
    cattura();
}

void DialogLuceAnno::on_horizontalSlider_giorno_sliderReleased()
{
    if (win)
        win->gPOF.oraDecimale = ui->horizontalSlider_giorno->value() * m_passoOra + m_alba;
}

void DialogLuceAnno::on_pushButton_clicked()
{
    esegui(ui->horizontalSlider_anno, 1, 365);
}

void DialogLuceAnno::on_pushButton_giorno_clicked()
{
    esegui(ui->horizontalSlider_giorno, 0, 199);
}

void DialogLuceAnno::esegui(QSlider* slider, int from, int to)
{
    if (m_inCorso)
        return;
    m_inCorso = true;
    // Each step lets events through: nothing may start another run, or
    // close the dialog and take its light away, until this one ends.
    const QList<QWidget*> bloccati{ui->pushButton, ui->pushButton_giorno, ui->buttonBox,
                                  ui->horizontalSlider_anno, ui->horizontalSlider_giorno, ui->groupBox_3};
    for (QWidget* w : bloccati)
        w->setEnabled(false);
    m_filmato = ui->groupBox_3->isChecked();
    m_interrotto = false;
    m_contatore = 0;
    if (m_filmato) {
        risoluzioneVideo();
        m_frameRate = ui->comboBox_frame->currentIndex() * 10 + 10;
        m_cartella = std::make_unique<QTemporaryDir>();
        if (!m_cartella->isValid()) {
            utility::alertMessage(tr("Non è possibile creare la cartella dei fotogrammi: %1")
                                      .arg(m_cartella->errorString()));
            m_cartella.reset();
            m_interrotto = true;
        }
    }
    // setValue runs the valueChanged slot before it returns, so a failed capture is seen at the
    // next test of m_interrotto.
    for (int v = from; v <= to && !m_interrotto; ++v)
        slider->setValue(v);
    // The video is made while the folder still exists: the reset below deletes it with its frames.
    if (m_filmato && m_cartella && !m_interrotto && m_contatore > 0)
        utility::createVideoFromImages(m_cartella->path(), utility::cartellaFilmati() + QStringLiteral("/output.mp4"),
                                       win, m_frameRate);
    m_cartella.reset();
    for (QWidget* w : bloccati)
        w->setEnabled(true);
    m_inCorso = false;
}

void DialogLuceAnno::restituisciLuci()
{
    for (const tLightCorrente& saved : qAsConst(m_luciSalvate)) {
        if (!saved.luce)
            continue;
        saved.luce->setAccesa(saved.accesa);
        saved.luce->update();
        if (!saved.luce->getLightOgre3d())
            saved.luce->add3D();
    }
    m_luciSalvate.clear();
}

void DialogLuceAnno::done(int result)
{
    // Disabling the button box does not stop Escape or the window's close control, which also
    // arrive here.
    if (m_inCorso)
        return;
    restituisciLuci();
    if (m_sole && m_soleProprio && win) {
        Vista3D* vista = win->vista3D();
        if (result == QDialog::Accepted) {
            // The sun kept is one step of the history, as any new light.
            win->pushUndoCommand(new AddCommand(m_sole, m_sole->scene(), win->overlayLayer, false));
        } else {
            m_sole->setAccesa(false);
            if (vista->presente())
                vista->updateAllLights();
            // The 3D light is taken out while the item that identifies it still exists.
            if (m_sole->getLightOgre3d()) {
                vista->removeLight(m_sole);
                m_sole->setLightOgre3d(nullptr);
            }
            delete m_sole.data();
        }
        // A second call of done then neither adds nor deletes the sun again.
        m_soleProprio = false;
    }
    if (win)
        win->finestra()->usaRenderOneFrame();
    QDialog::done(result);
}
