#pragma once

#include <QVector>
#include <QWidget>

class CtipoStrato;

// The picture of a build-up: one band per stratum from the top down, as
// tall as the stratum is thick, in its colour and fill, ruled underneath.
// The owner points strati at a list it keeps alive and repaints.
class WidgetStratigrafia : public QWidget
{
    Q_OBJECT

public:
    explicit WidgetStratigrafia(QWidget* parent = nullptr);

    // The scale the owner may set; larger or smaller factors would make the
    // bands vanish or overflow the painter's coordinates.
    static constexpr double kZoomMinimo = 1.0 / 64;
    static constexpr double kZoomMassimo = 64;
    static double zoomLimitato(double value);

    const QVector<CtipoStrato*>* strati = nullptr;
    double zoom = 1.0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
