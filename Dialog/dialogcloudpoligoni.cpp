#include "Dialog/dialogcloudpoligoni.h"

#include <cmath>

#include <QGraphicsScene>
#include <QUndoStack>

#include "core/myformatter.h"
#include "core/utility.h"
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
    m_massima = m_cloud->distanzaMassima;
    m_minima = m_cloud->distanzaMinima;
    MyFormatter* length = document->FormatLunghezza();
    ui->lineEdit_distanzamassima->setText(length->formatReal(m_massima));
    ui->lineEdit_distanzaminima->setText(length->formatReal(m_minima));
}

bool DialogCloudPoligoni::leggi(QLineEdit* field, double& value)
{
    double read = 0;
    m_ok = m_document && m_document->FormatLunghezza()->lineEditToReal(field, read) && std::isfinite(read);
    if (m_ok)
        value = read;
    return m_ok;
}

void DialogCloudPoligoni::on_lineEdit_distanzamassima_editingFinished()
{
    leggi(ui->lineEdit_distanzamassima, m_massima);
}

void DialogCloudPoligoni::on_lineEdit_distanzaminima_editingFinished()
{
    leggi(ui->lineEdit_distanzaminima, m_minima);
}

void DialogCloudPoligoni::accept()
{
    m_oggetto = nullptr;
    // Both fields read again: a refusal earlier does not hold the dialog once
    // the user has put it right.
    if (!leggi(ui->lineEdit_distanzamassima, m_massima) || !leggi(ui->lineEdit_distanzaminima, m_minima)) {
        // The user corrects the field in the dialog still open.
        utility::alertMessage(tr("errore in introduzione dati"));
        return;
    }
    costruisci();
    QDialog::accept();
}

void DialogCloudPoligoni::costruisci()
{
    CTipoLucRec* floor = m_document ? m_document->currentLayer() : nullptr;
    Scene* scene = m_document ? m_document->scene() : nullptr;
    if (!m_cloud || !floor || !scene)
        return;
    m_cloud->distanzaMinima = m_minima;
    m_cloud->distanzaMassima = m_massima;
    m_cloud->listaPoligoni.clear();
    m_cloud->createSectionPolygon(1, Qt::black);
    const QList<QGraphicsItem*> polygons = m_cloud->listaPoligoni;
    // The polylines belong to the object from here on.
    m_cloud->listaPoligoni.clear();
    if (polygons.isEmpty())
        return;
    QUndoStack* stack = m_document->getUndoStack();
    if (stack)
        stack->beginMacro(tr("Poligoni da cloud"));
    scene->clearSelection();
    m_oggetto = CTipoObjRec::createObjFromList(m_document, polygons, floor, true);
    if (m_oggetto) {
        m_oggetto->setSelectableMovable();
        if (stack && !m_document->sospendiUndoRedo())
            stack->push(new AddCommand(m_oggetto, scene, floor, true));
        m_oggetto->calcolaAltezza();
        // Selected once in place (the command's first redo leaves nothing
        // selected), though the cloud tool picks only clouds.
        const bool all = m_document->selezionaTutto;
        m_document->selezionaTutto = true;
        scene->clearSelection();
        m_oggetto->setSelected(true);
        m_document->selezionaTutto = all;
    }
    if (stack)
        stack->endMacro();
}
