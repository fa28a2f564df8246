#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

// The texts of a DXF file: UTF-8 from 2007 on, the drawing's code page
// before; \U+XXXX and \M+NXXXX sequences become their characters.
class DxfTesti
{
public:
    // utf8 for files of 2007 and later; otherwise the $DWGCODEPAGE value
    // ("ANSI_1252" when empty or unknown).
    DxfTesti(bool utf8, const QString& codePage);

    QString decodifica(const QByteArray& raw) const;
    // The Qt codec of a $DWGCODEPAGE value, or null when there is none.
    static QTextCodec* codecDi(const QString& codePage);

private:
    QTextCodec* m_codec;
};
