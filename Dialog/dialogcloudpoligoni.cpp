#include "Dialog/dialogcloudpoligoni.h"

#include <cmath>

#include <QUndoStack>

#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "ui_dialogcloudpoligoni.h"

DialogCloudPoligoni::DialogCloudPoligoni(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCloudPoligoni)
{
    ui->setupUi(this);
}

DialogCloudPoligoni::~DialogCloudPoligoni()
{
    delete ui;
}

void DialogCloudPoligoni::InitDialog(Documento* document)
{
    m_document = document;
    m_cloud = document && !document->m_list_currentSelection.isEmpty()
                  ? dynamic_cast<CTipoCloudRec*>(document->m_list_currentSelection.first())
                  : nullptr;
    if (!m_cloud)
        return;
    m_cloud->calcolaMaxMinPoligoni();
    // Distances no density gives (an empty or flat cloud) show as they are
    // where the fields can hold them.
    if (std::isfinite(m_cloud->distanzaMinima))
        ui->spinMinima->setValue(m_cloud->distanzaMinima);
    if (std::isfinite(m_cloud->distanzaMassima))
        ui->spinMassima->setValue(m_cloud->distanzaMassima);
}

double DialogCloudPoligoni::distanzaMinima() const
{
    return ui->spinMinima->value();
}

double DialogCloudPoligoni::distanzaMassima() const
{
    return ui->spinMassima->value();
}

void DialogCloudPoligoni::accept()
{
    m_oggetto = nullptr;
    CTipoLucRec* floor = m_document ? m_document->currentLayer() : nullptr;
    if (m_cloud && floor && m_document->scene()) {
        m_cloud->distanzaMinima = distanzaMinima();
        m_cloud->distanzaMassima = distanzaMassima();
        m_cloud->listaPoligoni.clear();
        m_cloud->createSectionPolygon(1, Qt::black);
        const QList<QGraphicsItem*> polygons = m_cloud->listaPoligoni;
        m_cloud->listaPoligoni.clear();
        if (!polygons.isEmpty()) {
            QUndoStack* stack = m_document->getUndoStack();
            if (stack)
                stack->beginMacro(tr("Poligoni da cloud"));
            m_oggetto = m_document->createObjFromList(polygons, floor, true);
            if (m_oggetto) {
                m_oggetto->setSelectableMovable();
                if (stack && !m_document->sospendiUndoRedo())
                    stack->push(new AddCommand(m_oggetto, m_document->scene(), floor, true));
            }
            if (stack)
                stack->endMacro();
        }
    }
    QDialog::accept();
}
