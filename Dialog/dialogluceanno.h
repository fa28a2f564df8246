#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>

#include "elements/ctipolucerec.h"

class Documento;
class QSlider;
class QTemporaryDir;

namespace Ui {
class DialogLuceAnno;
}

// A light switched off while the animation runs, with its former on flag.
struct tLightCorrente
{
    QPointer<CTipoLuceRec> luce;
    bool accesa = true;
};

// The sun moved through the year at the working hour, or through the day
// from sunrise to sunset, on a directional light: one given, or the
// dialog's own sun ("newsun"), for which every other light is switched off
// until the dialog closes. With the film on, a run captures the 3D view
// into frames and makes a video of them.
class DialogLuceAnno : public QDialog
{
    Q_OBJECT

public:
    DialogLuceAnno(CTipoLuceRec* light, QWidget* parent);
    ~DialogLuceAnno() override;

    // Sunrise, sunset and the hour step of the stored day.
    void initDialog();
    // The frame size from the format and the portrait switch.
    void risoluzioneVideo();

    CTipoLuceRec* luce() const { return m_sole; }
    int larghezzaFrame() const { return m_larghezza; }
    int altezzaFrame() const { return m_altezza; }
    // Frames written by the run in progress, or by the last one.
    int frameScritti() const { return m_contatore; }
    bool inCorso() const { return m_inCorso; }
    // The folder of the run's frames while it runs; empty otherwise.
    QString cartellaFrame() const;

    // OK keeps the sun and gives the other lights back; anything else
    // (Cancel, Escape, the close control) also takes the dialog's own sun
    // away. Nothing closes the dialog while a run is in progress.
    void done(int result) override;

private slots:
    void on_horizontalSlider_anno_valueChanged(int value);
    void on_horizontalSlider_anno_sliderReleased();
    void on_pushButton_clicked();
    void on_horizontalSlider_giorno_valueChanged(int value);
    void on_horizontalSlider_giorno_sliderReleased();
    void on_pushButton_giorno_clicked();

private:
    void esegui(QSlider* slider, int from, int to);
    void cattura();
    void restituisciLuci();

    Ui::DialogLuceAnno* ui = nullptr;
    Documento* win = nullptr;
    QPointer<CTipoLuceRec> m_sole;
    bool m_soleProprio = false;
    QVector<tLightCorrente> m_luciSalvate;
    double m_alba = 6.0;
    double m_tramonto = 18.0;
    double m_passoOra = 0.1;
    bool m_filmato = false;
    int m_frameRate = 30;
    int m_formato = 1;
    int m_larghezza = 1920;
    int m_altezza = 1080;
    int m_contatore = 0;
    bool m_verticale = false;
    bool m_inCorso = false;
    bool m_interrotto = false;
    // The frames of the run in progress: a folder of its own, removed once
    // the video is made.
    std::unique_ptr<QTemporaryDir> m_cartella;
};
