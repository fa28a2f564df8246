#include "styles/tipolineacombo.h"

#include <QGuiApplication>
#include <QScreen>

TipoLineaCombo::TipoLineaCombo(QWidget* parent)
    : QComboBox(parent)
    , m_baseColor(palette().color(QPalette::WindowText))
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_dpcm = screen->physicalDotsPerInch() / 2.54;
}

void TipoLineaCombo::paintEvent(QPaintEvent* event)
{
    // The face shows the sample, never the caller's texts.
    for (int i = 0; i < count(); ++i) {
        if (!itemText(i).isEmpty())
            setItemText(i, QString());
    }
    QComboBox::paintEvent(event);
}
