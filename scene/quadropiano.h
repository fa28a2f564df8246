#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QTransform>

class GraphicsView;
class QGraphicsItem;
class QPainter;
class QGraphicsScene;

// A plan view's picture of what it paints under an element drawn by itself
// over its floor (Scene::inCorsoSopraIlPiano): the sheet, the lower floors and
// the floor's own elements, which stay as they are while the element is
// drawn. Each repaint of the drawing puts the picture back and paints over it
// only the element and what lies above it. Where the picture is not known
// yet, or anything under the element changed, the view paints there on the
// screen what lies under the element, by the toolkit's own paint with the
// rest left out, and the picture keeps those pixels: they are the ones a
// full repaint gives. A zoom, a scroll, a repaint of the whole view or the
// end of the drawing throws it away.
class QuadroPiano : public QObject
{
public:
    explicit QuadroPiano(GraphicsView* view);

    // Paints region of the view (the paint's whole clip) through the
    // picture. False, with nothing painted, when no element is drawn over
    // its floor or the view paints in a way the picture does not follow:
    // the view paints the region itself.
    bool dipingi(const QRegion& region);
    // Whether the last paint went through the picture.
    bool usato() const { return m_usato; }
    // The view's background while it paints over the picture: the picture,
    // put back over the region painted (true), in place of the sheet.
    bool sfondo(QPainter* painter);

protected:
    // Hears, before the scene goes over its changed items, whether any of
    // them lies under the element.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void segui(QGraphicsScene* scene);
    void lascia();
    // Whether anything the picture holds waits to be repainted.
    bool sottoCambiato() const;

    GraphicsView* m_view = nullptr;
    QPointer<QGraphicsScene> m_scene;
    // Only compared with the scene's answer, never followed.
    const QGraphicsItem* m_sopra = nullptr;
    QImage m_quadro;
    QRegion m_valido;
    QTransform m_trasformata;
    // Something under the element changed: until the scene has asked for
    // its repaint, and once asked until the next paint, the picture is
    // painted again wherever the view paints.
    bool m_sottoInAttesa = false;
    bool m_sottoChiesto = false;
    bool m_usato = false;
    QRegion m_sfondo;
};
