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
class Scene;
class CTipiElementi;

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
//
// The same holds while a selection or a grip is dragged within its floor
// (Scene::inModificaNelPiano): the picture holds what the floor stacks
// below the lowest element edited, and each repaint paints over it only
// that element and the floor's elements above it, then what lies over the
// floor.
//
// Once the element drawn is let go in its floor over all the floor holds,
// or the drag ends, the picture stays for as long as that element stands in
// the floor at the same height: the repaints after it (its undo and redo, a
// command on it or on what lies over it) paint over the picture only that
// element and the floor's elements above it, as while it was edited.
//
// And while a rubber band is dragged, and at its release: the picture holds
// the whole drawing without the band, and where a step of the band alone
// changed the view, and nothing else asked for those pixels since, it is
// put back with the band drawn over it.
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
    // A step of the rubber band changed region of the view by its look
    // alone: it is repainted at the next paint, from the picture wherever
    // nothing else asks for the same pixels by then.
    void bandaCambiata(const QRegion& region);

protected:
    // Hears, before the scene goes over its changed items, whether any of
    // them lies under the element.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void segui(QGraphicsScene* scene);
    void lascia();
    // What the scene edits now over the picture: an element by itself over
    // its floor (sopra), or a floor's elements from pivot up (piano, perno).
    struct InCorso
    {
        QGraphicsItem* sopra = nullptr;
        QGraphicsItem* piano = nullptr;
        QGraphicsItem* perno = nullptr;
    };
    // False when nothing is edited over a picture.
    static bool inCorso(Scene* scene, InCorso& out);
    // The edit the picture still serves once it ended (see above), false
    // when it serves none; an element drawn over its floor and let go in
    // it is taken from here on as the floor's part from that element up.
    bool tenuto(Scene* scene, InCorso& out);
    // What the picture serves now: the edit under way, or the one kept.
    bool corrente(Scene* scene, InCorso& out);
    // Whether element, a child of floor just come into it, stacks over all
    // the others, with nothing of the floor's height after the floor.
    static bool inCima(Scene* scene, QGraphicsItem* floor, QGraphicsItem* element);
    // Where what the view paints over the picture shows on it, but for the
    // element drawn (the first of sopra): false when that is more than a
    // few items.
    bool sopraMostra(const QList<QGraphicsItem*>& sopra, QRegion& out) const;
    // The top-level items under what is edited, and the rest, in the
    // toolkit's order; false when the scene has lost it.
    static bool parti(Scene* scene, const InCorso& edit, QList<QGraphicsItem*>& sotto,
                      QList<QGraphicsItem*>& sopra);
    // While the mouse holds an element of a floor laid as
    // Scene::sopraIlPiano asks (a selection or a grip being dragged), that
    // floor and the lowest in its stacking order of the held element and
    // the floor's selected elements.
    static bool inModifica(Scene* scene, QGraphicsItem*& floor, QGraphicsItem*& pivot);
    // Whether floor itself, or any of its children stacked below pivot, or
    // anything they hold, waits to be repainted.
    static bool figliInAttesa(QGraphicsItem* floor, const QGraphicsItem* pivot);
    // Whether anything the picture holds waits to be repainted.
    bool sottoCambiato();
    static bool sottoInAttesa(Scene* scene, const InCorso& edit, const QList<QGraphicsItem*>& sotto);
    // Hands the band's steps to the window's next repaint, with what else
    // the view was asked to repaint left out of them.
    void consegnaBanda();

    GraphicsView* m_view = nullptr;
    QPointer<QGraphicsScene> m_scene;
    // Only compared with the scene's answer, never followed.
    const QGraphicsItem* m_sopra = nullptr;
    const QGraphicsItem* m_piano = nullptr;
    const QGraphicsItem* m_perno = nullptr;
    // The element edited (sopra or perno) for as long as it lives, and
    // the height of perno when the picture was taken.
    QPointer<CTipiElementi> m_elemento;
    qreal m_zPerno = 0;
    // The last element the view painted by itself over its floor: one not
    // yet painted is nowhere on the screen.
    QPointer<CTipiElementi> m_sopraDipinto;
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
    // The picture is of the whole drawing, under a band.
    bool m_banda = false;
    // The band's steps not yet handed to the window, and those handed for
    // the paint under way that nothing else asked for.
    QRegion m_bandaInAttesa;
    QRegion m_soloBanda;
    QPointer<QWidget> m_finestra;
};
