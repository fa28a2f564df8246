#include "cursoriluce.h"

#include <QAbstractSlider>
#include <QVector>

#include "core/myformatter.h"
#include "elements/ctipolucerec.h"
#include "mainwindow.h"
#include "scene/tabellaproprieta.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

namespace {

using Comando = PropertyCommand<qreal>;

struct Cursore
{
    Proprieta proprieta;
    bool (*applica)(Documento*, QGraphicsItem*, double);
    // Slider units per unit of the property: the intensity slider shows
    // hundredths, the others the value the setter takes.
    qreal scala;
};

const Cursore kCursori[] = {
    {Proprieta::DirezioneOrizzontale, &CTipoLuceRec::cambiaDirezioneOrizzontale, 1},
    {Proprieta::DirezioneVerticale, &CTipoLuceRec::cambiaDirezioneVerticale, 1},
    {Proprieta::IntensitaLuce, &CTipoLuceRec::cambiaIntensita, 100},
    {Proprieta::AngoloLuce, &CTipoLuceRec::cambiaAngolo, 1},
    {Proprieta::AngoloEsternoLuce, &CTipoLuceRec::cambiaAngoloEsterno, 1},
    {Proprieta::AttenuazioneCostanteLuce, &CTipoLuceRec::cambiaAttenuazioneCostante, 1},
    {Proprieta::AttenuazioneLineareLuce, &CTipoLuceRec::cambiaAttenuazioneLineare, 1},
    {Proprieta::AttenuazioneQuadraticaLuce, &CTipoLuceRec::cambiaAttenuazioneQuadratica, 1},
};

// In the order of kCursori.
QVector<QAbstractSlider*> cursoriDi(Ui::MainWindow* ui)
{
    return {ui->dial_direzioneLuceorizzontale_3,
            ui->dial_direzioneLuceVerticale_3,
            ui->horizontalSliderLuce_4,
            ui->horizontalSlider_angoloSpot_3,
            ui->horizontalSlider_angoloSpot_Esterno,
            ui->horizontalSlider_attCostante,
            ui->horizontalSlider_AttLineare,
            ui->horizontalSlider_AttQuadratica};
}

enum { kDialOrizzontale = 0, kDialVerticale = 1, kSpotInterno = 3, kSpotEsterno = 4 };

// A dial stops at every 15 degrees; the vertical one reads above 180 as
// below the horizon and goes no further than straight up or down.
int angoloDial(int control, int value)
{
    int a = (value / 15) * 15;
    if (value % 15 > 7)
        a += 15;
    if (control == kDialOrizzontale) {
        if (a > 360)
            a -= 360;
    } else {
        if (a > 180)
            a -= 360;
        a = qBound(-90, a, 90);
    }
    return a;
}

} // namespace

CursoriLuce::CursoriLuce(MainWindow* window)
    : QObject(window)
    , m_win(window)
{
    if (!window || !window->ui)
        return;
    const QVector<QAbstractSlider*> sliders = cursoriDi(window->ui);
    for (int i = 0; i < sliders.size(); ++i) {
        QAbstractSlider* slider = sliders.at(i);
        connect(slider, &QAbstractSlider::sliderPressed, this, [this, i] { premuto(i); });
        connect(slider, &QAbstractSlider::valueChanged, this, [this, i](int value) { mosso(i, value); });
        connect(slider, &QAbstractSlider::sliderReleased, this, [this, i] { rilasciato(i); });
    }
}

CursoriLuce::~CursoriLuce() = default;

void CursoriLuce::premuto(int control)
{
    if (!m_win->scene())
        return;
    m_tenuto.reset(new Comando(kCursori[control].proprieta, m_win->scene()->selectedItems(), 0, m_win));
    m_controllo = control;
}

void CursoriLuce::mosso(int control, int value)
{
    Scene* scene = m_win->scene();
    if (!scene)
        return;
    const Cursore& c = kCursori[control];
    const qreal v = valore(control, value);
    if (m_tenuto && m_controllo == control) {
        const QList<QGraphicsItem*> selected = scene->selectedItems();
        for (QGraphicsItem* item : selected)
            c.applica(m_win, item, v);
    } else {
        m_win->pushUndoCommand(new Comando(c.proprieta, scene->selectedItems(), v, m_win));
    }
    mostra(control, value);
}

qreal CursoriLuce::valore(int control, int value) const
{
    if (control == kDialOrizzontale || control == kDialVerticale)
        return angoloDial(control, value);
    return value / kCursori[control].scala;
}

void CursoriLuce::mostra(int control, int value)
{
    Ui::MainWindow* ui = m_win->ui;
    MyFormatter* angle = m_win->FormatAngle();
    if (control == kDialOrizzontale || control == kDialVerticale) {
        const int a = angoloDial(control, value);
        m_win->usaRenderOneFrame();
        // Put back on the rounded angle, so that the release reads it.
        QAbstractSlider* dial = cursoriDi(ui).at(control);
        const int shown = a < 0 ? a + 360 : a;
        {
            const QSignalBlocker quiet(dial);
            dial->setValue(shown);
        }
        QLineEdit* field = control == kDialOrizzontale ? ui->lineEdit_direzioneLuceOrizzontale_3
                                                       : ui->lineEdit_direzioneLuceVerticale_3;
        field->setText(angle->formatInt(control == kDialOrizzontale ? a : shown));
    } else if (control == kSpotInterno) {
        ui->lineEdit_angoloSpot_3->setText(angle->formatInt(value));
    } else if (control == kSpotEsterno) {
        ui->lineEdit_angoloSpot_Esterno->setText(angle->formatInt(value));
    }
}

void CursoriLuce::rilasciato(int control)
{
    if (!m_tenuto || m_controllo != control)
        return;
    const QVector<QAbstractSlider*> sliders = cursoriDi(m_win->ui);
    m_tenuto->setValue(valore(control, sliders.at(control)->value()));
    m_controllo = -1;
    m_win->pushUndoCommand(m_tenuto.release());
}
