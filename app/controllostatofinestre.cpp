#include "app/controllostatofinestre.h"

#include <QDataStream>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace {

// The markers the toolkit writes between the parts of a window's state.
constexpr qint32 kInizio = 0xff;
constexpr uchar kBarre = 0xfe;
constexpr uchar kBarreEstese = 0xfc;
constexpr uchar kPannelli = 0xfd;
constexpr uchar kSchedeFluttuanti = 0xf9;
constexpr uchar kSequenza = 0xfc;
constexpr uchar kSchede = 0xfa;
constexpr uchar kPannello = 0xfb;

constexpr int kAree = 4;
// Splitters nest as deep as the user splits docks; deeper than this is
// no window's.
constexpr int kMaxAnnidamento = 32;

class Lettura
{
public:
    Lettura(const QByteArray& stato, const QSet<QString>& pannelli, const QSet<QString>& barre)
        : m_stream(stato), m_pannelli(pannelli), m_barre(barre)
    {
    }

    bool tutto(int versione)
    {
        qint32 inizio = 0;
        qint32 scritta = 0;
        m_stream >> inizio >> scritta;
        if (!ok() || inizio != kInizio || scritta != versione)
            return false;
        bool pannelli = false;
        bool barre = false;
        while (!m_stream.atEnd()) {
            uchar parte = 0;
            m_stream >> parte;
            bool letta = false;
            if (parte == kPannelli && !pannelli) {
                pannelli = true;
                letta = aree();
            } else if (parte == kSchedeFluttuanti) {
                QRect geometria;
                m_stream >> geometria;
                letta = misure({geometria.x(), geometria.y(), geometria.width(), geometria.height()})
                        && gruppo(0);
            } else if ((parte == kBarre || parte == kBarreEstese) && !barre) {
                barre = true;
                letta = righeBarre(parte == kBarreEstese);
            }
            if (!letta)
                return false;
        }
        return ok();
    }

private:
    bool ok() const { return m_stream.status() == QDataStream::Ok; }

    // Sizes and places as a window has them: far from the ints' ends, so
    // that the layout's sums cannot overflow.
    bool misure(std::initializer_list<qint32> valori) const
    {
        if (!ok())
            return false;
        for (qint32 v : valori) {
            if (v < -QWIDGETSIZE_MAX || v > QWIDGETSIZE_MAX)
                return false;
        }
        return true;
    }

    qint32 intero()
    {
        qint32 v = 0;
        m_stream >> v;
        return v;
    }

    // A dock or a bar the window has, named once only.
    bool nome(const QSet<QString>& noti)
    {
        QString nome;
        m_stream >> nome;
        if (!ok() || !noti.contains(nome) || m_visti.contains(nome))
            return false;
        m_visti.insert(nome);
        return true;
    }

    bool aree()
    {
        const qint32 quante = intero();
        if (!ok() || quante < 0 || quante > kAree)
            return false;
        QSet<qint32> viste;
        for (qint32 i = 0; i < quante; ++i) {
            const qint32 area = intero();
            QSize misura;
            m_stream >> misura;
            if (!ok() || area < 0 || area >= kAree || viste.contains(area)
                || !misure({misura.width(), misura.height()}) || !gruppo(0))
                return false;
            viste.insert(area);
        }
        QSize centrale;
        m_stream >> centrale;
        if (!misure({centrale.width(), centrale.height()}))
            return false;
        for (int angolo = 0; angolo < 4; ++angolo) {
            const qint32 area = intero();
            if (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea
                && area != Qt::TopDockWidgetArea && area != Qt::BottomDockWidgetArea)
                return false;
        }
        return ok();
    }

    // A splitter's or a tab bar's docks, each a dock or a further group.
    bool gruppo(int annidamento)
    {
        if (annidamento > kMaxAnnidamento)
            return false;
        uchar tipo = 0;
        m_stream >> tipo;
        qint32 corrente = -1;
        if (tipo == kSchede)
            corrente = intero();
        else if (tipo != kSequenza)
            return false;
        uchar orientamento = 0;
        m_stream >> orientamento;
        const qint32 quanti = intero();
        if (!ok() || (orientamento != Qt::Horizontal && orientamento != Qt::Vertical) || quanti < 0
            || corrente < -1 || (tipo == kSchede && corrente >= quanti))
            return false;
        for (qint32 i = 0; i < quanti; ++i) {
            uchar voce = 0;
            m_stream >> voce;
            if (voce == kPannello) {
                if (!nome(m_pannelli))
                    return false;
                uchar stato = 0;
                m_stream >> stato;
                const qint32 a = intero(), b = intero(), c = intero(), d = intero();
                // Shown and floating are the only flags written.
                if ((stato & ~0x3) || !misure({a, b, c, d}))
                    return false;
            } else if (voce == kSequenza) {
                const qint32 a = intero(), b = intero(), c = intero(), d = intero();
                if (!misure({a, b, c, d}) || !gruppo(annidamento + 1))
                    return false;
            } else {
                return false;
            }
        }
        return ok();
    }

    bool righeBarre(bool estese)
    {
        const qint32 righe = intero();
        if (!ok() || righe < 0)
            return false;
        for (qint32 r = 0; r < righe; ++r) {
            const qint32 area = intero();
            const qint32 quante = intero();
            if (!ok() || area < 0 || area >= kAree || quante < 0)
                return false;
            for (qint32 i = 0; i < quante; ++i) {
                if (!nome(m_barre))
                    return false;
                uchar stato = 0;
                m_stream >> stato;
                const qint32 posizione = intero();
                const qint32 preferita = estese ? intero() : 0;
                quint32 g0 = 0, g1 = 0;
                m_stream >> g0 >> g1;
                // Shown and vertical are the only flags written.
                if ((stato & ~0x3) || !misure({posizione, preferita}))
                    return false;
            }
        }
        return ok();
    }

    QDataStream m_stream;
    const QSet<QString>& m_pannelli;
    const QSet<QString>& m_barre;
    QSet<QString> m_visti;
};

} // namespace

ControlloStatoFinestre::ControlloStatoFinestre(QSet<QString> pannelli, QSet<QString> barre)
    : m_pannelli(std::move(pannelli)), m_barre(std::move(barre))
{
}

bool ControlloStatoFinestre::accettabile(const QByteArray& stato, int versione) const
{
    return Lettura(stato, m_pannelli, m_barre).tutto(versione);
}
