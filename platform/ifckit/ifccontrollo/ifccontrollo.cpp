// An independent reader of IFC files, over IFC++: the tests check with it
// what our own kit writes. "ifccontrollo controllo <file>" prints, as JSON,
// the schema IFC++ read, the messages it gave and, for each product with
// geometry, its class, name, GlobalId, triangle count and bounds in metres,
// its placement applied. Exit 0 when the file was read, 1 when it was not.
#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdio>
#include <limits>

#include <ifcpp/IFC4/include/IfcGloballyUniqueId.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcProduct.h>
#include <ifcpp/geometry/Carve/GeometryConverter.h>
#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/reader/ReaderSTEP.h>

namespace {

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

void riceviMessaggio(void* oggetto, shared_ptr<StatusCallback::Message> m)
{
    if (!m || m->m_message_type == StatusCallback::MESSAGE_TYPE_PROGRESS_VALUE ||
        m->m_message_type == StatusCallback::MESSAGE_TYPE_PROGRESS_TEXT ||
        m->m_message_type == StatusCallback::MESSAGE_TYPE_CLEAR_MESSAGES)
        return;
    QJsonObject voce;
    voce[QStringLiteral("type")] = QString::fromLatin1(tipo(m->m_message_type));
    voce[QStringLiteral("text")] = QString::fromStdWString(m->m_message_text);
    voce[QStringLiteral("function")] = QString::fromLatin1(m->m_reporting_function ? m->m_reporting_function : "");
    if (m->m_entity)
        voce[QStringLiteral("entity")] = QString::fromLatin1(m->m_entity->className());
    static_cast<Messaggi*>(oggetto)->lista.append(voce);
}

QJsonArray vettore(const carve::geom::vector<3>& v)
{
    return QJsonArray{v.x, v.y, v.z};
}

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
    Messaggi messaggi;
    shared_ptr<BuildingModel> model(new BuildingModel());
    shared_ptr<ReaderSTEP> reader(new ReaderSTEP());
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
        if (!prodotto)
            continue;
        const carve::math::Matrix trasformazione = dati->getTransform();
        long triangoli = 0;
        const double grande = std::numeric_limits<double>::max();
        carve::geom::vector<3> minimo = carve::geom::VECTOR(grande, grande, grande);
        carve::geom::vector<3> massimo = carve::geom::VECTOR(-grande, -grande, -grande);
        for (const shared_ptr<RepresentationData>& rappresentazione : dati->m_vec_representations) {
            for (const shared_ptr<ItemShapeData>& item : rappresentazione->m_vec_item_data) {
                std::vector<shared_ptr<carve::mesh::MeshSet<3>>> insiemi = item->m_meshsets;
                insiemi.insert(insiemi.end(), item->m_meshsets_open.begin(), item->m_meshsets_open.end());
                for (const shared_ptr<carve::mesh::MeshSet<3>>& insieme : insiemi) {
                    for (carve::mesh::Mesh<3>* mesh : insieme->meshes) {
                        for (carve::mesh::Face<3>* faccia : mesh->faces)
                            triangoli += long(faccia->nVertices()) - 2;
                    }
                    for (const carve::mesh::Vertex<3>& vertice : insieme->vertex_storage) {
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
        riga[QStringLiteral("triangles")] = double(triangoli);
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

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && QByteArray(argv[1]) == "controllo")
        return controlla(QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "use: ifccontrollo controllo <file.ifc>\n");
    return 2;
}
