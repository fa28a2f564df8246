#include "contestoconversione.h"

double gScale = 1.0;
bool m_importaImmagini = false;
bool m_importariempimenti = false;
OdCmColor g_currentColor;
OdString g_currentLineType;
int g_currentWeight = 0;
double zval = 0;
QVector<OdString> g_attributeText;
QVector<OdString> blockattrib;
QVector<OdString> blockvalattrib;
QVector<bool> blockvisAttrib;

void azzeraContestoEreditato()
{
    g_currentColor = OdCmColor(OdCmEntityColor::fromRgb(0, 0, 0));
    g_currentLineType = OdString("CONTINUOUS");
    g_currentWeight = 0;
}
