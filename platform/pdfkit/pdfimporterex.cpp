#include "pdfimporterex.h"

#include <Annot.h>
#include <Error.h>
#include <GlobalParams.h>
#include <OptionalContent.h>
#include <PDFDoc.h>
#include <goo/GooString.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <cmath>
#include <QHash>
#include <ctime>
#include <exception>
#include <memory>

#include "pdfuscitavettori.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/oddbtabelle.h"
#include "platform/odbase/oderror.h"

namespace {
// Thrown from poppler's report of a fault to leave the page.
struct Interrotta
{
};

// Whether the import under way on this thread must stop: its time is up
// or its cancel answered. Poppler asks between a page's operators; a page
// of junk operands runs no operator at all, only reports its faults, one
// a word, and the report is where its read is left.
class Sorveglianza
{
public:
    Sorveglianza(const std::function<bool()>& annulla, qint64 passoMs, double secondi)
        : m_annulla(annulla)
        , m_passoMs(passoMs)
        , m_secondi(secondi)
        , m_inizio(tempoProcessore())
        , m_prima(s_attuale)
    {
        m_passo.start();
        s_attuale = this;
    }
    ~Sorveglianza() { s_attuale = m_prima; }
    Sorveglianza(const Sorveglianza&) = delete;
    Sorveglianza& operator=(const Sorveglianza&) = delete;

    static Sorveglianza* attuale() { return s_attuale; }

    bool ferma()
    {
        if (m_esito != OdPdfImport::success)
            return true;
        // The clock is a system call: asked once in a while.
        if (++m_chiamate % kOgni != 0)
            return false;
        if (m_secondi >= 0 && tempoProcessore() - m_inizio > m_secondi)
            m_esito = OdPdfImport::too_slow;
        else if (m_annulla && (++m_controlli >= kControlliPerPasso || m_passo.elapsed() >= m_passoMs)) {
            m_passo.restart();
            m_controlli = 0;
            if (m_annulla())
                m_esito = OdPdfImport::cancelled;
        }
        return m_esito != OdPdfImport::success;
    }
    // success while it goes on.
    OdPdfImport::ImportResult esito() const { return m_esito; }

private:
    static constexpr int kOgni = 16;
    // The cancel is also asked after so much work, however fast the
    // machine does it: a page that a fast machine reads within a step
    // still answers its box when it is long, and a short one does not.
    static constexpr int kControlliPerPasso = 64;

    static double tempoProcessore()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }

    const std::function<bool()>& m_annulla;
    qint64 m_passoMs;
    double m_secondi;
    double m_inizio;
    Sorveglianza* m_prima;
    QElapsedTimer m_passo;
    quint64 m_chiamate = 0;
    int m_controlli = 0;
    OdPdfImport::ImportResult m_esito = OdPdfImport::success;
    static thread_local Sorveglianza* s_attuale;
};

thread_local Sorveglianza* Sorveglianza::s_attuale = nullptr;

// Poppler's faults go nowhere: a damaged page reports them by the million.
void guastoDiPoppler(ErrorCategory, Goffset, const char*)
{
    Sorveglianza* sorveglianza = Sorveglianza::attuale();
    if (sorveglianza && sorveglianza->ferma())
        throw Interrotta{};
}

bool interruttore(const PdfImportProperties& p, const char* name, bool otherwise)
{
    return p.has(QLatin1String(name)) ? p.getAt(QLatin1String(name)).toBool() : otherwise;
}

// Widgets are form fields: drawn only when asked for.
bool mostraAnnotazione(Annot* annot, void* data)
{
    const bool widgets = *static_cast<bool*>(data);
    return widgets || annot->getType() != Annot::typeWidget;
}

// A text string of the file: UTF-16 with its mark, else PDFDocEncoding,
// read as Latin-1.
QString testoPdf(const GooString* s)
{
    if (!s)
        return QString();
    const std::string& bytes = s->toStr();
    if (bytes.size() >= 2 && quint8(bytes[0]) == 0xFE && quint8(bytes[1]) == 0xFF) {
        QString out;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2)
            out.append(QChar(ushort((quint8(bytes[i]) << 8) | quint8(bytes[i + 1]))));
        return out;
    }
    return QString::fromLatin1(bytes.data(), int(bytes.size()));
}

OdCmEntityColor coloreDi(const QColor& c, bool rgb)
{
    if (rgb)
        return OdCmEntityColor::fromRgb(quint8(c.red()), quint8(c.green()), quint8(c.blue()));
    return OdCmEntityColor::fromIndex(OdCmEntityColor::lookUpACI(quint8(c.red()), quint8(c.green()), quint8(c.blue())));
}

OdGePoint3d p3(const QPointF& p)
{
    return OdGePoint3d(p.x(), p.y(), 0);
}

struct Livello
{
    QString nome;
    bool spento = false;
    OptionalContentGroup* gruppo = nullptr;
};

// The drawing side of the import: layers, text styles by family, image
// definitions, and the entities themselves.
class Scrittore
{
public:
    Scrittore(OdDbDatabase* db, bool rgb)
        : m_db(db)
        , m_rgb(rgb)
    {
        m_model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
        if (!m_model)
            throw OdError(eNullPtr);
    }

    QString livello(const QString& wanted, bool off)
    {
        auto* table = OdDbSymbolTable::cast(m_db->getLayerTableId().safeOpenObject());
        QString name = wanted.trimmed().isEmpty() ? QStringLiteral("PDF") : wanted.trimmed();
        const QString base = name;
        for (int k = 2; table->has(OdString(name)); ++k)
            name = base + QStringLiteral(" (%1)").arg(k);
        auto layer = OdDbLayerTableRecord::createObject();
        layer->setName(OdString(name));
        layer->setIsOff(off);
        table->add(std::move(layer));
        return name;
    }

    void scrivi(const PdfPezzo& piece, const QString& layer)
    {
        std::unique_ptr<OdDbEntity> entity;
        switch (piece.tipo) {
        case PdfPezzo::Linea: {
            auto line = OdDbLine::createObject();
            line->setStartPoint(p3(piece.punti.at(0)));
            line->setEndPoint(p3(piece.punti.at(1)));
            entity = std::move(line);
            break;
        }
        case PdfPezzo::Polilinea:
        case PdfPezzo::Contorno: {
            auto poly = OdDbPolyline::createObject();
            for (const QPointF& p : piece.punti)
                poly->addVertexAt(poly->numVerts(), OdGePoint2d(p.x(), p.y()));
            poly->setClosed(piece.chiuso);
            entity = std::move(poly);
            break;
        }
        case PdfPezzo::Spline: {
            auto spline = OdDbSpline::createObject();
            std::vector<OdGePoint3d> control;
            for (const QPointF& p : piece.punti)
                control.push_back(p3(p));
            spline->setNurbsData(3, false, false, false, control, {0, 0, 0, 0, 1, 1, 1, 1}, {});
            entity = std::move(spline);
            break;
        }
        case PdfPezzo::Tratteggio: {
            auto hatch = OdDbHatch::createObject();
            hatch->setPattern(OdDbHatch::kPreDefined, OdString("SOLID"));
            for (const auto& loop : piece.anelli) {
                std::vector<OdGePoint2d> vertices;
                for (const QPointF& p : loop)
                    vertices.emplace_back(p.x(), p.y());
                hatch->appendLoop(OdDbHatchLoop::kExternal | OdDbHatchLoop::kPolyline, vertices, std::vector<double>(vertices.size(), 0.0));
            }
            entity = std::move(hatch);
            break;
        }
        case PdfPezzo::Testo: {
            auto text = OdDbText::createObject();
            text->setPosition(p3(piece.punti.at(0)));
            text->setHeight(piece.altezza);
            text->setRotation(piece.rotazione);
            text->setTextString(OdString(piece.testo));
            if (!piece.famiglia.isEmpty()) {
                const QString style = stile(piece.famiglia);
                text->setTextStyle(OdString(style), m_stili.value(style));
            }
            entity = std::move(text);
            break;
        }
        case PdfPezzo::Immagine: {
            auto* dictionary = OdDbDictionary::cast(OdDbRasterImageDef::createImageDictionary(m_db).safeOpenObject());
            auto* def = m_db->addObject<OdDbRasterImageDef>();
            def->setOwnerId(dictionary->objectId());
            def->setImage(piece.immagine);
            def->setSourceFileName(OdString(QStringLiteral("pdf_%1").arg(++m_immagini)));
            dictionary->setAt(OdString(QStringLiteral("PDF_IMAGE_%1").arg(m_immagini)), def->objectId());
            auto image = OdDbRasterImage::createObject();
            image->setImageDefId(def->objectId());
            const QPointF o = piece.punti.at(0);
            const QPointF u = piece.punti.at(1) - o;
            const QPointF v = piece.punti.at(2) - o;
            // The kit keeps the vectors per pixel.
            image->setOrientation(p3(o), OdGeVector3d(u.x(), u.y(), 0), OdGeVector3d(v.x(), v.y(), 0));
            entity = std::move(image);
            break;
        }
        }
        entity->setDatabaseDefaults(m_db);
        if (piece.tipo != PdfPezzo::Immagine)
            entity->setColor(OdCmColor(coloreDi(piece.colore, m_rgb)));
        if (piece.spessore >= 0)
            entity->setLineWeight(OdDb::LineWeight(piece.spessore));
        entity->setLayer(OdString(layer));
        m_model->appendOdDbEntity(std::move(entity));
    }

private:
    QString stile(const QString& family)
    {
        if (m_stili.contains(family))
            return family;
        auto* table = OdDbSymbolTable::cast(m_db->getTextStyleTableId().safeOpenObject());
        OdDbObjectId id = table->getAt(OdString(family));
        if (id.isNull()) {
            auto style = OdDbTextStyleTableRecord::createObject();
            style->setName(OdString(family));
            style->setFont(OdString(family), false, false, 0, 0);
            id = table->add(std::move(style));
        }
        m_stili.insert(family, id);
        return family;
    }

    OdDbDatabase* m_db;
    bool m_rgb;
    OdDbBlockTableRecord* m_model = nullptr;
    QHash<QString, OdDbObjectId> m_stili;
    int m_immagini = 0;
};

// The pieces of a page with the groups in the states given.
// Past the bound on segments the walk stops, and troppi says so; so it
// does when the import must stop (Interrotta is thrown then).
std::vector<PdfPezzo> passata(PDFDoc& doc, int page, const PdfUscitaVettori::Opzioni& options, double scale,
                              double rotation, bool widgets, qint64 massimi, bool& troppi,
                              int* tralasciati = nullptr)
{
    PdfUscitaVettori out(options, scale, rotation, massimi);
    const auto ferma = [](void* data) {
        Sorveglianza* sorveglianza = Sorveglianza::attuale();
        return static_cast<PdfUscitaVettori*>(data)->oltre() || (sorveglianza && sorveglianza->ferma());
    };
    doc.displayPage(&out, page, 72, 72, 0, false, true, false, ferma, &out, mostraAnnotazione, &widgets);
    if (Sorveglianza::attuale() && Sorveglianza::attuale()->esito() != OdPdfImport::success)
        throw Interrotta{};
    troppi = troppi || out.oltre();
    if (tralasciati)
        *tralasciati = out.moduliTralasciati();
    return std::move(out.pezzi());
}

QHash<QString, int> conta(const std::vector<PdfPezzo>& pieces)
{
    QHash<QString, int> out;
    for (const PdfPezzo& p : pieces)
        ++out[p.firma()];
    return out;
}
} // namespace

int PdfImporterEx::moduliAnnidatiMassimi()
{
    return PdfUscitaVettori::kModuliAnnidatiMassimi;
}

double PdfImporterEx::tolleranzaCurve(double scaling)
{
    return PdfUscitaVettori::tolleranzaCurve(scaling / 72.0);
}

OdPdfImport::ImportResult PdfImporterEx::import()
{
    m_moduliTralasciati = 0;
    m_secondiUsati = m_secondiMassimi;
    if (m_secondiUsati < 0) {
        const QFileInfo file(m_properties.getAt(QStringLiteral("PdfPath")).toString());
        m_secondiUsati = kSecondiBase + kSecondiPerMiB * std::ceil(double(file.size()) / (1024 * 1024));
    }
    Sorveglianza sorveglianza(m_annulla, m_passoAnnullaMs, m_secondiUsati > 0 ? m_secondiUsati : -1);
    // Set for every import: poppler-qt5 puts back its own with its first document.
    setErrorCallback(guastoDiPoppler);
    try {
        return importa();
    } catch (const Interrotta&) {
        return sorveglianza.esito();
    } catch (...) {
        return OdPdfImport::fail;
    }
}

OdPdfImport::ImportResult PdfImporterEx::importa()
{
    const PdfImportProperties& p = m_properties;
    auto* db = p.getAt(QStringLiteral("Database")).value<OdDbDatabase*>();
    if (!db || db->getModelSpaceId().isNull())
        return OdPdfImport::bad_database;
    // poppler-qt5 frees the global parameters with its last document: made
    // again here when missing, and never held.
    if (!globalParams)
        globalParams = std::make_unique<GlobalParams>();

    const QByteArray path = p.getAt(QStringLiteral("PdfPath")).toString().toUtf8();
    PDFDoc doc(std::make_unique<GooString>(path.constData(), path.size()));
    if (!doc.isOk())
        return doc.getErrorCode() == errEncrypted ? OdPdfImport::bad_password : OdPdfImport::bad_file;
    if (doc.isEncrypted() && !doc.okToCopy())
        return OdPdfImport::encrypted_file;
    const uint page = p.getAt(QStringLiteral("PageNumber")).toUInt();
    if (page < 1 || int(page) > doc.getNumPages())
        return OdPdfImport::invalid_page_number;

    PdfUscitaVettori::Opzioni options;
    options.vettori = interruttore(p, "ImportVectorGeometry", true);
    options.riempimenti = options.vettori && interruttore(p, "ImportSolidFills", true);
    options.testi = interruttore(p, "ImportTrueTypeText", true);
    options.immagini = interruttore(p, "ImportRasterImages", true);
    options.uniscio = interruttore(p, "JoinLineAndArcSegments", true);
    options.tratteggi = interruttore(p, "ConvertSolidsToHatches", true);
    options.spessori = interruttore(p, "ApplyLineweight", true);
    options.ottimizza = interruttore(p, "UseGeometryOptimization", true);
    options.sfumature = interruttore(p, "ImportGradientFills", true);
    options.ritaglio = interruttore(p, "UseClipping", false);
    options.bordo = interruttore(p, "UsePageBorderClipping", false);
    options.ritaglioImmagini = interruttore(p, "UseImageClipping", false);
    const bool widgets = interruttore(p, "ImportWidgets", false);
    const bool rgb = interruttore(p, "UseRgbColor", true);
    // One inch is 72 points.
    const double scale = (p.has(QStringLiteral("Scaling")) ? p.getAt(QStringLiteral("Scaling")).toDouble() : 1.0) / 72.0;
    const double rotation = p.getAt(QStringLiteral("Rotation")).toDouble();
    if (!std::isfinite(scale) || !std::isfinite(rotation))
        return OdPdfImport::fail;

    ExHostAppServices* services = db->appServices();
    // The groups of optional content: each shown alone against the page
    // with all of them hidden tells which pieces are its own.
    std::vector<Livello> groups;
    OCGs* config = doc.getOptContentConfig();
    if (config && config->isOk() && config->hasOCGs()) {
        for (const auto& entry : config->getOCGs()) {
            Livello l;
            l.gruppo = entry.second.get();
            l.nome = testoPdf(l.gruppo->getName());
            l.spento = l.gruppo->getState() == OptionalContentGroup::Off;
            groups.push_back(l);
        }
        // A stable order: by name, then by object number.
        std::sort(groups.begin(), groups.end(), [](const Livello& a, const Livello& b) {
            if (a.nome != b.nome)
                return a.nome < b.nome;
            return a.gruppo->getRef().num < b.gruppo->getRef().num;
        });
    }
    if (services) {
        services->start(OdString("PDF"));
        services->setLimit(int(groups.size()) + 2);
    }
    auto metti = [&](bool on) {
        for (const Livello& l : groups)
            l.gruppo->setState(on ? OptionalContentGroup::On : OptionalContentGroup::Off);
    };
    struct Ripristina
    {
        std::vector<Livello>* groups;
        ExHostAppServices* services;
        ~Ripristina()
        {
            for (const Livello& l : *groups)
                l.gruppo->setState(l.spento ? OptionalContentGroup::Off : OptionalContentGroup::On);
            if (services)
                services->stop();
        }
    } ripristina{&groups, services};

    metti(true);
    bool troppi = false;
    std::vector<PdfPezzo> all =
        passata(doc, int(page), options, scale, rotation, widgets, m_segmentiMassimi, troppi,
                &m_moduliTralasciati);
    if (troppi)
        return OdPdfImport::too_many_objects;
    if (services)
        services->meterProgress();
    std::vector<QString> layerOf(all.size(), QStringLiteral("0"));
    if (!groups.empty() && !all.empty()) {
        metti(false);
        QHash<QString, int> base =
            conta(passata(doc, int(page), options, scale, rotation, widgets, m_segmentiMassimi, troppi));
        if (services)
            services->meterProgress();
        std::vector<QHash<QString, int>> own;
        for (const Livello& l : groups) {
            metti(false);
            l.gruppo->setState(OptionalContentGroup::On);
            QHash<QString, int> counts =
                conta(passata(doc, int(page), options, scale, rotation, widgets, m_segmentiMassimi, troppi));
            for (auto it = base.cbegin(); it != base.cend(); ++it) {
                auto found = counts.find(it.key());
                if (found != counts.end())
                    found.value() -= it.value();
            }
            own.push_back(std::move(counts));
            if (services)
                services->meterProgress();
        }
        Scrittore layers(db, rgb);
        std::vector<QString> names;
        for (const Livello& l : groups)
            names.push_back(layers.livello(l.nome, l.spento));
        for (size_t i = 0; i < all.size(); ++i) {
            const QString key = all[i].firma();
            auto inBase = base.find(key);
            if (inBase != base.end() && inBase.value() > 0) {
                --inBase.value();
                continue;
            }
            for (size_t g = 0; g < groups.size(); ++g) {
                auto mine = own[g].find(key);
                if (mine != own[g].end() && mine.value() > 0) {
                    --mine.value();
                    layerOf[i] = names[g];
                    break;
                }
            }
        }
    }
    if (troppi)
        return OdPdfImport::too_many_objects;
    if (all.empty())
        return OdPdfImport::no_objects_imported;
    Scrittore writer(db, rgb);
    for (size_t i = 0; i < all.size(); ++i)
        writer.scrivi(all[i], layerOf[i]);
    return OdPdfImport::success;
}
