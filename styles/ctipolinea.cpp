#include "styles/ctipolinea.h"

#include "core/streamio.h"

CTipoLinea::CTipoLinea(QObject* parent)
    : QObject(parent)
{
}

void CTipoLinea::serialize(QDataStream& out)
{
    out << mnome << qint32(mDashPattern.size());
    for (qreal value : qAsConst(mDashPattern))
        out << double(value);
}

void CTipoLinea::deserialize(QDataStream& in)
{
    in >> mnome;
    // A count beyond the bytes left belongs to a damaged file.
    qint32 n = 0;
    if (!StreamIO::readCount(in, n, qint64(sizeof(double))))
        return;
    mDashPattern.resize(n);
    for (qint32 i = 0; i < n; ++i) {
        double value = 0;
        in >> value;
        mDashPattern[i] = value;
    }
    // The pen's dash pattern walks every one of them.
    if (in.status() == QDataStream::Ok)
        StreamIO::verificaMisure(in, StreamIO::misureValide(mDashPattern), mnome);
}

QDataStream& operator<<(QDataStream& out, CTipoLinea& lineType)
{
    lineType.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoLinea& lineType)
{
    lineType.deserialize(in);
    return in;
}

bool operator==(CTipoLinea& a, CTipoLinea& b)
{
    // Exact comparison on purpose: a NaN never matches.
    if (a.mnome != b.mnome || a.mDashPattern.size() != b.mDashPattern.size())
        return false;
    for (int i = 0; i < a.mDashPattern.size(); ++i) {
        if (!(a.mDashPattern.at(i) == b.mDashPattern.at(i)))
            return false;
    }
    return true;
}
