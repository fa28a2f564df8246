#pragma once

#include <optional>
#include <vector>

#include <QGraphicsView>

#include "scene/sovrapposizioneassi.h"

class QuadroPiano;
class QGraphicsViewPrivate;

class Documento;
class QMouseEvent;

// The plan view that shows the drawing scene. Its transform is always a
// pure uniform scale (pixels per centimetre): panning is done by scrolling.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    GraphicsView();
    explicit GraphicsView(QWidget* parent);
    ~GraphicsView() override;

    qreal scala() const { return m_scale; }
    void setScala(const qreal& scale);
    void setupMatrix();
    // Re-reads the scale from the transform and refreshes what follows it:
    // the scroll bars, the status-bar scale, the mouse axes and the measure
    // label.
    void updateScala();
    void updateAxeMose();
    // The scroll bars shown or hidden now as their range asks, and the
    // viewport at its size, rather than at the next turn of the event loop.
    void assestaBarre();
    // The N of the displayed scale 1:N.
    qreal scalaVideo() const;
    // The mouse axes of the scene moved, turned, or were shown or hidden.
    void assiCambiati();
    // Whether the last paint put back a kept picture of what lies under an
    // element being drawn, instead of painting it.
    bool dalQuadro() const;
    // Whether a button pressed on the plan is still held: a band, a grip
    // drag or a move under way.
    bool premuto() const { return mousePremuto; }

    Documento* m_win = nullptr;

public slots:
    void upDateScroll();
    // The toolkit's repaint of the areas the scene changed, which it calls
    // by this name; only the union of those areas is made another way.
    void updateScene(const QList<QRectF>& rects);

protected slots:
    // The status bar follows the cursor, with or without a button held.
    void setupViewport(QWidget* widget) override;

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // The drawing, with the mouse axes drawn over it.
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The sheet behind the drawing, over a margin of a few pixels round the
    // exposed area: a line just outside it still has pixels inside.
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    // It paints the view as the toolkit does, in two parts.
    friend class QuadroPiano;
    class Scene* drawingScene() const;
    // Before a paint: the scene's changes reach the view once.
    void unSoloCollegamento();
    // The toolkit's private part of the view: the kept picture and the
    // repaint of the scene's changed areas reach into it.
    QGraphicsViewPrivate* privato();

    void selezionaManiglieBanda();
    // While it lives, it follows whether the selection is mixed: at its
    // end, if that changed, the selection is repainted.
    class AspettoSeguito
    {
    public:
        explicit AspettoSeguito(GraphicsView* view);
        ~AspettoSeguito();
        AspettoSeguito(const AspettoSeguito&) = delete;
        AspettoSeguito& operator=(const AspettoSeguito&) = delete;

    private:
        GraphicsView* m_view;
        bool m_aspetto;
    };
    // While it lives, the view's own repaints of its rubber band are left
    // out; at its end, what the band's step changed is handed to the kept
    // picture (only its edges and what it took in or left, with soloTinta).
    class PassoDellaBanda
    {
    public:
        PassoDellaBanda(GraphicsView* view, bool soloTinta);
        ~PassoDellaBanda();
        PassoDellaBanda(const PassoDellaBanda&) = delete;
        PassoDellaBanda& operator=(const PassoDellaBanda&) = delete;

    private:
        GraphicsView* m_view;
        QRect m_prima;
        ViewportUpdateMode m_modo;
        quint64 m_chiamate = 0;
        std::optional<AspettoSeguito> m_aspetto;
        bool m_proprio = false;
        bool m_soloTinta = false;
    };
    // How many of the floors' elements are selected.
    int elementiScelti() const;
    // Whether the selection is of mixed kinds: that alone decides whether
    // each selected element's grips number themselves and its labels show,
    // with no repaint of any of them.
    bool selezioneMista() const;
    // Repaints the selected elements with their grips and labels.
    void ridisegnaSelezione();
    QVector<const QGraphicsLineItem*> assi() const;

    SovrapposizioneAssi m_assi;
    // What lies under an element drawn over its floor, kept while it is drawn.
    QuadroPiano* m_quadro = nullptr;
    QMouseEvent* m_pressEvent = nullptr;
    qreal m_scale = 1.0;
    bool m_primaPitturaFatta = false;
    bool mousePremuto = false;
    // Where the left button went down, for the band that may follow.
    QPointF m_pressioneScena;
};
