#include "styles/qclickslider.h"

#include "document/documento.h"
#include "document/finestradocumento.h"

QClickSlider::QClickSlider(QWidget* parent)
    : QSlider(parent)
{
}

void QClickSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (m_win)
        m_win->finestra()->set_horizontal_angolocampo();
}
