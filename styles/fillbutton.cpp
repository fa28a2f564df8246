/*
 * Paints a button as a swatch of the fill it points to and, on a press, may let the user replace
 * that fill. The press handler asks apreSelettore whether to run the picker of the document's
 * window, then reads the choice from the document's myfillAttuale. The mouse handlers set the
 * pressed flag that picks the background colour in paintEvent, so they call update() after
 * changing it.
 */
#include "styles/fillbutton.h"

#include <QPainter>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "styles/campioneriempimento.h"
#include "styles/ctipodiagonalefill.h"

FillButton::FillButton(QWidget* parent)
    : QPushButton(parent)
    , mparent(parent)
{
}

void FillButton::setApreSelettore(bool open)
{
    m_apertura = open ? Apertura::Si : Apertura::No;
}

bool FillButton::apreSelettore() const
{
    switch (m_apertura) {
    case Apertura::Si: return mparent != nullptr;
    case Apertura::No: return false;
    case Apertura::Regola: break;
    }
    // children() counts direct QObject children, layouts as well as widgets, so adding one to the
    // parent can change the answer: three give false, two or four give true.
    return mparent && mparent->children().size() != 3;
}

void FillButton::mousePressEvent(QMouseEvent* event)
{
    mpressed = true;
    if (apreSelettore()) {
        Documento* window = Documento::di(mparent);
        update();
        // On a false answer the fill shown stays as it was.
        if (window && window->finestra()->scegliRiempimento(mparent))
            mfill = window->myfillAttuale;
        // The picker has returned, so the unpressed colour comes back without waiting for a
        // release event.
        mpressed = false;
    }
    update();
    QPushButton::mousePressEvent(event);
}

void FillButton::mouseReleaseEvent(QMouseEvent* event)
{
    mpressed = false;
    update();
    QPushButton::mouseReleaseEvent(event);
}

void FillButton::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.fillRect(0, 0, w, h, mpressed ? Qt::blue : Qt::lightGray);

    const QRect s(2, 2, w - 4, h - 4);
    QPen pen = painter.pen();
    pen.setColor(Qt::darkGray);
    painter.setPen(pen);
    painter.drawRect(s);
    if (!mfill) {
        painter.drawLine(s.topLeft(), s.bottomRight());
        painter.drawLine(s.topRight(), s.bottomLeft());
        return;
    }
    // The static_cast below relies on tipo() matching the object's class; a kind not listed leaves
    // just the frame.
    switch (mfill->tipo()) {
    case diagonali:
        CampioneRiempimento::tratteggio(painter, CampioneRiempimento::angoli(s),
                                        *static_cast<CTipoDiagonaleFill*>(mfill),
                                        Documento::di(mfill->parent()), CampioneRiempimento::kPixelCm110,
                                        CampioneRiempimento::Larghezza::Indice);
        break;
    case bitmap:
    case image:
    case tassello:
    case gradiente: CampioneRiempimento::pennello(painter, s, *mfill); break;
    case autocad: CampioneRiempimento::hatch(painter, CampioneRiempimento::angoli(s), mfill); break;
    default: break;
    }
}
