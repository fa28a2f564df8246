// IFC++ in a process of its own, beside the program.
// "ifccontrollo controllo <file>" prints, as JSON, the schema IFC++ read,
// the messages it gave and, for each product with geometry, its class,
// name, GlobalId, triangle count and bounds in metres, its placement
// applied: the tests check with it what our own kit writes.
// "ifccontrollo forme <file>" writes the shells of every product for the
// IFC import (platform/ifckit/ifcforme.h has the stream), product by
// product as they are ready. Exit 0 when the file was read, 1 when not.
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include <ifcpp/IFC4/include/IfcGloballyUniqueId.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/EntityFactory.h>
#include <ifcpp/IFC4/include/IfcProduct.h>
#include <ifcpp/IFC4/include/IfcRepresentation.h>
#include <ifcpp/IFC4/include/IfcRepresentationContext.h>
#include <ifcpp/geometry/Carve/GeometryConverter.h>
#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/reader/ReaderSTEP.h>

namespace {

// Filled by riceviMessaggio, which gets its address as the callback's untyped object.
struct Messaggi
{
    QJsonArray lista;
};

const char* tipo(StatusCallback::MessageType type)
{
    switch (type) {
    case StatusCallback::MESSAGE_TYPE_ERROR:
        return "error";
    case StatusCallback::MESSAGE_TYPE_WARNING:
        return "warning";
    case StatusCallback::MESSAGE_TYPE_MINOR_WARNING:
        return "minor_warning";
    default:
        return "message";
    }
}

// Callback of the JSON mode. oggetto must be the Messaggi registered with it, since it is cast
// back without a check. Progress and clear messages are dropped, so the list holds only what was
// said about the file.
void riceviMessaggio(void* oggetto, shared_ptr<StatusCallback::Message> m)
{
    if (!m || m->m_message_type == StatusCallback::MESSAGE_TYPE_PROGRESS_VALUE ||
        m->m_message_type == StatusCallback::MESSAGE_TYPE_PROGRESS_TEXT ||
        m->m_message_type == StatusCallback::MESSAGE_TYPE_CLEAR_MESSAGES)
        return;
    QJsonObject voce;
    voce[QStringLiteral("type")] = QString::fromLatin1(tipo(m->m_message_type));
    voce[QStringLiteral("text")] = QString::fromStdWString(m->m_message_text);
    // The function name may be null and then becomes an empty string; the entity key is left out
    // when the message has no entity.
    voce[QStringLiteral("function")] = QString::fromLatin1(m->m_reporting_function ? m->m_reporting_function : "");
    if (m->m_entity)
        voce[QStringLiteral("entity")] = QString::fromLatin1(m->m_entity->className());
    static_cast<Messaggi*>(oggetto)->lista.append(voce);
}

QJsonArray vettore(const carve::geom::vector<3>& v)
{
    return QJsonArray{v.x, v.y, v.z};
}

// Loads the whole file, converts its geometry, measures each product and prints a single line of
// JSON at the end. Errors inside the file do not change the exit code: they appear under
// "messages", and only a file that cannot be opened gives 1.
int controlla(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    // The reader's own file loading sets a locale that is not here: it
    // gets the bytes.
    std::string bytes = file.readAll().toStdString();
    // Declared before the model, the reader and the converter, which are given its address, so it
    // is destroyed after them.
    Messaggi messaggi;
    shared_ptr<BuildingModel> model(new BuildingModel());
    shared_ptr<ReaderSTEP> reader(new ReaderSTEP());
    // Reader, model and converter each get the callback before they work, so the messages of all
    // stages land in one list in the order they came.
    reader->setMessageCallBack(&messaggi, &riceviMessaggio);
    model->setMessageCallBack(&messaggi, &riceviMessaggio);
    reader->loadModelFromString(bytes, model);

    GeometryConverter converter(model);
    converter.setMessageCallBack(&messaggi, &riceviMessaggio);
    converter.convertGeometry();

    QJsonArray prodotti;
    for (auto& voce : converter.getShapeInputData()) {
        shared_ptr<ProductShapeData> dati = voce.second;
        if (!dati)
            continue;
        shared_ptr<IfcObjectDefinition> definizione(dati->m_ifc_object_definition);
        shared_ptr<IfcProduct> prodotto = dynamic_pointer_cast<IfcProduct>(definizione);
        // Object definitions that are not products are left out.
        if (!prodotto)
            continue;
        const carve::math::Matrix trasformazione = dati->getTransform();
        long triangoli = 0;
        const double grande = std::numeric_limits<double>::max();
        // The bounds start inside out, so the first vertex sets both the minimum and the maximum.
        carve::geom::vector<3> minimo = carve::geom::VECTOR(grande, grande, grande);
        carve::geom::vector<3> massimo = carve::geom::VECTOR(-grande, -grande, -grande);
        for (const shared_ptr<RepresentationData>& rappresentazione : dati->m_vec_representations) {
            for (const shared_ptr<ItemShapeData>& item : rappresentazione->m_vec_item_data) {
                // A copy, so the open mesh sets can be joined to the others without changing the
                // item.
                std::vector<shared_ptr<carve::mesh::MeshSet<3>>> insiemi = item->m_meshsets;
                insiemi.insert(insiemi.end(), item->m_meshsets_open.begin(), item->m_meshsets_open.end());
                for (const shared_ptr<carve::mesh::MeshSet<3>>& insieme : insiemi) {
                    for (carve::mesh::Mesh<3>* mesh : insieme->meshes) {
                        // A face of n vertices counts as n - 2 triangles: a triangle gives 1, a
                        // quadrilateral 2, a hexagon 4. Nothing is triangulated here.
                        for (carve::mesh::Face<3>* faccia : mesh->faces)
                            triangoli += long(faccia->nVertices()) - 2;
                    }
                    for (const carve::mesh::Vertex<3>& vertice : insieme->vertex_storage) {
                        // Each vertex is placed before it is compared; placing a finished box
                        // instead would give wrong bounds under a rotation.
                        const carve::geom::vector<3> p = trasformazione * vertice.v;
                        for (int k = 0; k < 3; ++k) {
                            minimo[k] = std::min(minimo[k], p[k]);
                            massimo[k] = std::max(massimo[k], p[k]);
                        }
                    }
                }
            }
        }
        QJsonObject riga;
        riga[QStringLiteral("class")] = QString::fromLatin1(prodotto->className());
        riga[QStringLiteral("name")] =
            prodotto->m_Name ? QString::fromStdWString(prodotto->m_Name->m_value) : QString();
        riga[QStringLiteral("globalid")] =
            prodotto->m_GlobalId ? QString::fromStdWString(prodotto->m_GlobalId->m_value) : QString();
        // QJsonValue has no constructor for long, and a double holds any realistic count exactly.
        riga[QStringLiteral("triangles")] = double(triangoli);
        // With no triangles the bounds may still be the inside-out starting values, so they are
        // not written.
        if (triangoli > 0) {
            riga[QStringLiteral("min")] = vettore(minimo);
            riga[QStringLiteral("max")] = vettore(massimo);
        }
        prodotti.append(riga);
    }

    QJsonObject esito;
    esito[QStringLiteral("schema")] = QString::fromStdWString(model->getIfcSchemaVersion().m_IFC_FILE_SCHEMA);
    esito[QStringLiteral("messages")] = messaggi.lista;
    esito[QStringLiteral("products")] = prodotti;
    const QByteArray testo = QJsonDocument(esito).toJson(QJsonDocument::Compact);
    std::fwrite(testo.constData(), 1, size_t(testo.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}

// The messages of the stream mode go out as they come, one line each.
void scriviMessaggio(void*, shared_ptr<StatusCallback::Message> m)
{
    if (!m || (m->m_message_type != StatusCallback::MESSAGE_TYPE_ERROR &&
               m->m_message_type != StatusCallback::MESSAGE_TYPE_WARNING))
        return;
    // simplified() turns line breaks into spaces, so the message cannot spill into a second line
    // of the stream; the text is cut at 400 characters. A warning goes out as "M W " and its text.
    QString testo = QString::fromStdWString(m->m_message_text).simplified().left(400);
    const QByteArray riga = "M " + QByteArray(m->m_message_type == StatusCallback::MESSAGE_TYPE_ERROR ? "E " : "W ") +
                            testo.toUtf8() + '\n';
    std::fwrite(riga.constData(), 1, size_t(riga.size()), stdout);
}

// IFC++ knows IFC4 but refuses IFC4X3 files: their schema line is read as
// IFC4, so the entities both share keep their layout. The entities IFC++
// does not know are counted: it leaves them out.
int comeIfc4(std::string& bytes)
{
    QByteArray testo = QByteArray::fromStdString(bytes);
    static const QRegularExpression schema(QStringLiteral("FILE_SCHEMA\\s*\\(\\s*\\(\\s*'IFC4X3[A-Z0-9_]*'"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Latin-1 makes one character of each byte, so the match positions are also byte offsets in
    // testo; a UTF-8 decoding could shift them. Only the first 8192 bytes are searched.
    const QRegularExpressionMatch trovato = schema.match(QString::fromLatin1(testo.left(8192)));
    // Any other schema leaves bytes untouched and counts nothing, so 0 does not mean that every
    // entity is known.
    if (!trovato.hasMatch())
        return 0;
    // The match ends at the quote after the schema name, so the closing brackets stay:
    // FILE_SCHEMA(('IFC4X3_ADD2')); becomes FILE_SCHEMA(('IFC4'));.
    testo.replace(trovato.capturedStart(), trovato.capturedLength(), "FILE_SCHEMA(('IFC4'");
    bytes = testo.toStdString();
    // Captures the class name of an instance: "#12=IFCWALL(" gives IFCWALL. Without the multiline
    // option ^ matches only at the start of the text, so in practice an instance is found by the
    // semicolon that ends the statement before it.
    static const QRegularExpression istanza(QStringLiteral("(?:^|;)\\s*#\\d+\\s*=\\s*([A-Za-z0-9_]+)\\s*\\("));
    // These remember the factory's answer, so each class name is tried once however many instances
    // it has.
    QSet<QString> noti, ignoti;
    int tralasciate = 0;
    QRegularExpressionMatchIterator it = istanza.globalMatch(QString::fromLatin1(testo));
    while (it.hasNext()) {
        const QString tipo = it.next().captured(1).toUpper();
        if (noti.contains(tipo))
            continue;
        if (!ignoti.contains(tipo)) {
            // Made only to learn whether the factory knows the class, and deleted at the end of
            // this block.
            std::unique_ptr<BuildingEntity> prova(EntityFactory::createEntityObject(tipo.toStdString()));
            if (prova) {
                noti.insert(tipo);
                continue;
            }
            ignoti.insert(tipo);
        }
        // Counts instances, not classes: three instances of one unknown class add 3.
        ++tralasciate;
    }
    return tralasciate;
}

// The colour of the first complete style, nearest the item first.
bool coloreDi(const std::vector<shared_ptr<AppearanceData>>& stili, int rgba[4])
{
    for (const shared_ptr<AppearanceData>& a : stili) {
        // Incomplete styles and those meant for curves or text say nothing about a surface, so the
        // search goes on past them.
        if (!a || !a->m_complete || a->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_CURVE ||
            a->m_apply_to_geometry_type == AppearanceData::GEOM_TYPE_TEXT)
            continue;
        const double c[4] = {a->m_color_diffuse.r(), a->m_color_diffuse.g(), a->m_color_diffuse.b(),
                             a->m_color_diffuse.a()};
        // Channels are held to 0..1 and scaled: 0.5 becomes 128, 1.7 becomes 255. A value that is
        // not finite also becomes 255.
        for (int k = 0; k < 4; ++k)
            rgba[k] = std::isfinite(c[k]) ? int(std::lround(std::min(1.0, std::max(0.0, c[k])) * 255)) : 255;
        return true;
    }
    // rgba is left as the caller set it.
    return false;
}

// Writes the stream in this order: the header line, the messages as they come, one block for each
// shell, and the FINE line. A block is an S line, then its vertices, then its faces. As in the
// JSON mode, only a file that cannot be opened gives 1.
int forme(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }
    std::string bytes = file.readAll().toStdString();
    // Must come before the model is loaded, since it rewrites the schema line in bytes; the count
    // waits for the last line.
    const int tralasciate = comeIfc4(bytes);
    // Written before the callbacks are set, so no message line can come ahead of the header.
    std::fputs("VELTOCADIFC 1\n", stdout);
    shared_ptr<BuildingModel> model(new BuildingModel());
    shared_ptr<ReaderSTEP> reader(new ReaderSTEP());
    // scriviMessaggio keeps no state, so the object pointer is null.
    reader->setMessageCallBack(nullptr, &scriviMessaggio);
    model->setMessageCallBack(nullptr, &scriviMessaggio);
    reader->loadModelFromString(bytes, model);

    GeometryConverter converter(model);
    converter.setMessageCallBack(nullptr, &scriviMessaggio);
    converter.convertGeometry();

    for (auto& voce : converter.getShapeInputData()) {
        shared_ptr<ProductShapeData> dati = voce.second;
        if (!dati)
            continue;
        shared_ptr<IfcObjectDefinition> definizione(dati->m_ifc_object_definition);
        if (!dynamic_pointer_cast<IfcProduct>(definizione))
            continue;
        const carve::math::Matrix trasformazione = dati->getTransform();
        for (const shared_ptr<RepresentationData>& rappresentazione : dati->m_vec_representations) {
            // -1 and an empty identifier stand when the representation is gone or does not give
            // them.
            int contesto = -1;
            QByteArray identificatore;
            if (shared_ptr<IfcRepresentation> r = rappresentazione->m_ifc_representation.lock()) {
                if (r->m_ContextOfItems)
                    contesto = r->m_ContextOfItems->m_entity_id;
                // Kept to one line and at most 100 characters, because it becomes part of the S
                // line.
                if (r->m_RepresentationIdentifier)
                    identificatore =
                        QString::fromStdWString(r->m_RepresentationIdentifier->m_value).simplified().left(100).toUtf8();
            }
            for (const shared_ptr<ItemShapeData>& item : rappresentazione->m_vec_item_data) {
                int rgba[4] = {0, 0, 0, 0};
                // The nearest colour wins: the item's, then the representation's, then the
                // product's. The || stops at the first one found, so a farther style cannot
                // overwrite rgba.
                const bool colorato = coloreDi(item->m_vec_item_appearances, rgba) ||
                                      coloreDi(rappresentazione->m_vec_representation_appearances, rgba) ||
                                      coloreDi(dati->getAppearances(), rgba);
                // Opaque red is written 255,0,0,255; a lone dash means that no colour was found.
                const QByteArray colore = colorato ? QByteArray::number(rgba[0]) + ',' + QByteArray::number(rgba[1]) +
                                                         ',' + QByteArray::number(rgba[2]) + ',' +
                                                         QByteArray::number(rgba[3])
                                                   : QByteArray("-");
                std::vector<shared_ptr<carve::mesh::MeshSet<3>>> insiemi = item->m_meshsets;
                insiemi.insert(insiemi.end(), item->m_meshsets_open.begin(), item->m_meshsets_open.end());
                for (const shared_ptr<carve::mesh::MeshSet<3>>& insieme : insiemi) {
                    if (!insieme || insieme->vertex_storage.empty())
                        continue;
                    // The faces are collected first because the S line, which goes ahead of them,
                    // needs their number.
                    QByteArray facce;
                    long quante = 0;
                    for (carve::mesh::Mesh<3>* mesh : insieme->meshes) {
                        for (carve::mesh::Face<3>* faccia : mesh->faces) {
                            // Skipped before it is counted, so the number in the S line equals the
                            // face lines that follow.
                            if (faccia->nVertices() < 3)
                                continue;
                            facce += QByteArray::number(qulonglong(faccia->nVertices()));
                            // Following next goes round the face's ring of edges, and nVertices()
                            // steps take each corner once.
                            carve::mesh::Edge<3>* e = faccia->edge;
                            // A vertex's index is its distance from the start of the set's
                            // storage, counted from 0. A quadrilateral on the first four vertices
                            // gives the line "4 0 1 2 3".
                            const carve::mesh::Vertex<3>* primo = insieme->vertex_storage.data();
                            for (size_t k = 0; k < faccia->nVertices(); ++k, e = e->next)
                                facce += ' ' + QByteArray::number(qlonglong(e->vert - primo));
                            facce += '\n';
                            ++quante;
                        }
                    }
                    // A set with no usable face writes nothing, not even its vertices.
                    if (quante == 0)
                        continue;
                    // Fields: context, vertex count, face count, colour, identifier. The
                    // identifier comes last because it may be empty or hold spaces.
                    QByteArray uscita = "S " + QByteArray::number(contesto) + ' ' +
                                        QByteArray::number(qulonglong(insieme->vertex_storage.size())) + ' ' +
                                        QByteArray::number(qlonglong(quante)) + ' ' + colore + ' ' + identificatore +
                                        '\n';
                    // Every stored vertex is written in storage order, used by a face or not;
                    // leaving one out would shift the indexes in the face lines.
                    for (const carve::mesh::Vertex<3>& vertice : insieme->vertex_storage) {
                        const carve::geom::vector<3> p = trasformazione * vertice.v;
                        // 17 significant digits are enough to read back exactly the same double.
                        uscita += "v " + QByteArray::number(p.x, 'g', 17) + ' ' + QByteArray::number(p.y, 'g', 17) +
                                  ' ' + QByteArray::number(p.z, 'g', 17) + '\n';
                    }
                    uscita += facce;
                    std::fwrite(uscita.constData(), 1, size_t(uscita.size()), stdout);
                }
            }
        }
        // Product by product: what is done reaches the program even if a
        // later product stops the converter.
        std::fflush(stdout);
    }
    // Written only after the last product, so a stream without this line was cut short. The number
    // is the count of instances left out.
    std::fprintf(stdout, "FINE %d\n", tralasciate);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "controllo")
        return controlla(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "forme")
        return forme(QString::fromLocal8Bit(argv[2]));
    // Wrong arguments give 2, apart from the 1 of a file that cannot be opened, and the text goes
    // to stderr so stdout stays empty.
    std::fprintf(stderr, "use: ifccontrollo controllo|forme <file.ifc>\n");
    return 2;
}
