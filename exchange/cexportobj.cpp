#include "exchange/cexportobj.h"

#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QTextStream>

#include <cmath>
#include <cstring>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "geometry3d/cspliface.h"
#include "styles/ctipomateriale.h"

namespace {

const char kFine[] = "\r\n";

quint32 bit(float v)
{
    // -0 and +0 are one value, as an exact comparison has them.
    v += 0.0f;
    quint32 out;
    std::memcpy(&out, &v, sizeof(out));
    return out;
}

bool vivo(QGraphicsItem* item)
{
    const CTipiElementi* element = CTipiElementi::di(item);
    return element && !element->deleted();
}

} // namespace

CExportObj::CExportObj(Documento* window) : m_window(window) {}

QString CExportObj::getCodMat(const CTipoMateriale* material)
{
    if (!material)
        return QString();
    QString name = material->nomeMateriale;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name + material->coloreMatRGB.name();
}

QString CExportObj::percorsoMtl(const QString& objPath)
{
    const QFileInfo info(objPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".mtl"));
}

void CExportObj::start()
{
    if (!m_window)
        return;
    const QString path = m_window->finestra()->chiediFileObj();
    if (path.isEmpty())
        return;
    createMtlFile(path);
    scrivi(path);
}

void CExportObj::nomina()
{
    // Each document material an entry of its own, two of one name apart.
    m_nomi = QStringList{QStringLiteral("materialGray")};
    m_voceMateriale.clear();
    if (!m_window)
        return;
    for (int i = 1; i < m_window->materiale.size(); ++i) {
        const CTipoMateriale* material = m_window->materiale[i];
        const QString base = getCodMat(material);
        QString name = base;
        for (int n = 2; m_nomi.contains(name); ++n)
            name = base + QStringLiteral("_%1").arg(n);
        if (material && !m_voceMateriale.contains(material))
            m_voceMateriale.insert(material, m_nomi.size());
        m_nomi.append(name);
    }
}

bool CExportObj::createMtlFile(const QString& objPath)
{
    nomina();
    QFile file(percorsoMtl(objPath));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        utility::alertMessage(tr("Non posso creare il file dei materiali"));
        return false;
    }
    QTextStream out(&file);
    out << "newmtl " << m_nomi[0] << kFine;
    out << "Ka " << 0.6 << ' ' << 0.6 << ' ' << 0.6 << kFine;
    out << "Kd " << 0.6 << ' ' << 0.6 << ' ' << 0.6 << kFine;
    out << "Ks " << 0.6 << ' ' << 0.6 << ' ' << 0.6 << kFine;
    out << "Ns " << 32 << kFine;
    out << "d " << 1 << kFine;
    for (int i = 1; m_window && i < m_window->materiale.size(); ++i) {
        const CTipoMateriale* material = m_window->materiale[i];
        const QColor c = material ? material->coloreMatRGB : QColor(Qt::black);
        const QColor s = material ? material->coloreSpeculareRGB : QColor(Qt::black);
        out << "newmtl " << m_nomi.value(i) << kFine;
        out << "Ka " << c.redF() << ' ' << c.greenF() << ' ' << c.blueF() << kFine;
        out << "Kd " << c.redF() << ' ' << c.greenF() << ' ' << c.blueF() << kFine;
        out << "Ks " << s.redF() << ' ' << s.greenF() << ' ' << s.blueF() << kFine;
        out << "Ns " << (material ? material->controlloSpeculare * 128 : 0) << kFine;
        out << "d " << (material ? material->opacita() : 0) << kFine;
    }
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFile::NoError;
}

bool CExportObj::scrivi(const QString& objPath)
{
    if (m_nomi.isEmpty())
        nomina();
    QFile file(objPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        utility::alertMessage(tr("Non posso creare il file obj"));
        return false;
    }
    QTextStream out(&file);
    out << "mtllib " << QFileInfo(percorsoMtl(objPath)).fileName() << kFine;
    for (CTipoLucRec* floor : m_window ? m_window->mainHdl : QList<CTipoLucRec*>()) {
        if (!floor || !floor->pianoVisibileSu3D())
            continue;
        qCDebug(lcTraccia) << "Piano esporto:" << floor->getNomeLuc();
        for (QGraphicsItem* child : floor->childItems()) {
            if (vivo(child))
                create3DModelElementObj(child, floor);
        }
    }
    for (const QVector3D& v : m_vertici)
        out << "v " << v.x() << ' ' << v.y() << ' ' << v.z() << kFine;
    scriviFacce(out);
    out << kFine;
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFile::NoError;
}

void CExportObj::scriviFacce(QTextStream& out) const
{
    QString line;
    QString previous;
    for (int n : m_facce) {
        if (n > 0) {
            line += QString::number(n) + QLatin1Char(' ');
            continue;
        }
        const QString name = m_nomi.value(-n - 1, QStringLiteral("materialGray"));
        if (name == previous) {
            out << "f " << line << kFine;
        } else {
            previous = name;
            out << "usemtl " << name << kFine << "f " << line << kFine;
        }
        line.clear();
    }
}

void CExportObj::create3DModelElementObj(QGraphicsItem* item, const CTipoLucRec* floor)
{
    esportaElemento(item, floor);
}

void CExportObj::aggiungiFacce(const QVector<tipoPolyRec>& faces, const CTipoLucRec* floor)
{
    const double level = floor ? floor->getQuotaLuc() : 0;
    for (const tipoPolyRec& face : faces)
        DXFSalvaPoly3DObj(face, m_window, level);
}

void CExportObj::esportaMuro(CTipoMurRec* wall, const CTipoLucRec* floor)
{
    if (!wall)
        return;
    aggiungiFacce(CSpliFace(0, false).splitWallToFace(wall, false), floor);
    for (CTipoAperturaRec* opening : wall->getListOpening()) {
        if (!opening || opening->deleted())
            continue;
        for (QGraphicsItem* child : opening->childItems()) {
            if (child->type() == QGraphicsItem::UserType + TYPE_INFISSO && vivo(child))
                aggiungiFacce(CSpliFace(0, false).splitInfissoToFace(CTipiElementi::di(child)), floor);
        }
    }
}

void CExportObj::esportaCorpo(CTipiElementi* element, Corpo corpo, const CTipoLucRec* floor)
{
    CSpliFace split(0, false);
    switch (corpo) {
    case Corpo::Solaio: aggiungiFacce(split.splitSlabToFace(element), floor); break;
    case Corpo::Scala: aggiungiFacce(split.splitStairToFace(element), floor); break;
    case Corpo::Cubo: aggiungiFacce(split.splitCubeToFace(element), floor); break;
    case Corpo::Piramide: aggiungiFacce(split.splitPyramidToFace(element), floor); break;
    case Corpo::Cilindro: aggiungiFacce(split.splitCylinderToFace(element), floor); break;
    case Corpo::Cono: aggiungiFacce(split.splitConeToFace(element), floor); break;
    case Corpo::Mesh: aggiungiFacce(split.splitMeshToFace(element), floor); break;
    }
}

void CExportObj::DXFSalvaPoly3DObj(const tipoPolyRec& face, Documento* window, double floorLevel)
{
    const double k = window ? window->FormatLunghezza()->fattoreConversione() : 1;
    const double base = face.quota() + floorLevel;
    const QVector<QPointF>& points = face.polygon();
    for (int j = 0; j < points.size(); ++j) {
        const QVector3D v(float(points[j].x() * k), float((face.qtVert.value(j) + base) * k),
                          float(points[j].y() * k));
        // A vertex that equals no other (not a number) is always a new one.
        const bool comparabile = !std::isnan(v.x()) && !std::isnan(v.y()) && !std::isnan(v.z());
        const Chiave key{bit(v.x()), bit(v.y()), bit(v.z())};
        if (comparabile) {
            const auto found = m_indiceVertici.constFind(key);
            if (found != m_indiceVertici.constEnd()) {
                m_facce.append(found.value());
                continue;
            }
        }
        m_vertici.append(v);
        ++m_contatore;
        if (comparabile)
            m_indiceVertici.insert(key, m_contatore);
        m_facce.append(m_contatore);
    }
    // A material with no entry of its own is drawn grey.
    const CTipoMateriale* material = face.getMat();
    const int entry = material ? m_voceMateriale.value(material, 0) : 0;
    m_facce.append(-(entry + 1));
}
