// Files dropped on the sheet: library objects, documents, drawings and PDF
// pages for the drawing kit, pictures.
#include "mainwindow.h"

#include <QDebug>
#include <QFileInfo>
#include <QImageReader>
#include <QScopeGuard>
#include <QStringList>

#include "app/myapplication.h"
#include "app/myclass.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "io/cserialize.h"
#include "platform/odimport.h"
#include "scene/addcommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

namespace {

// At most this many files of one drop are handled.
constexpr int kMaxFileTrascinati = 32;

} // namespace

bool MainWindow::apriFileTrascinati(const QList<QUrl>& urlList, QPointF)
{
    setUpdatesEnabled(false);
    const auto repaint = qScopeGuard([this] { setUpdatesEnabled(true); });
    QStringList notRead;
    QStringList pictures;
    const int count = qMin(urlList.size(), kMaxFileTrascinati);
    for (int i = 0; i < count; ++i) {
        const QString path = urlList.at(i).toLocalFile();
        if (path.endsWith(QLatin1String(".vlto"))) {
            CTipoLucRec* floor = currentLayer();
            QString whyNot;
            QGraphicsItem* read = floor ? CSerialize::loadLibraryObject(path, m_scene, &whyNot) : nullptr;
            if (!whyNot.isEmpty())
                utility::alertMessage(whyNot);
            auto* object =
                read && qgraphicsitem_cast<CTipoObjRec*>(read) ? dynamic_cast<CTipoObjRec*>(read) : nullptr;
            if (!object)
                continue;
            object->setSelectableMovable();
            object->setAcceptedMouseButtons(Qt::AllButtons);
            m_list_currentSelection.clear();
            // Where the user is looking, whatever the drop point.
            const QPoint centre(m_view->width() / 2 - 1, m_view->height() / 2 - 1);
            object->setPos(floor->mapFromScene(m_view->mapToScene(centre)));
            m_scene->clearSelection();
            object->setFlag(QGraphicsItem::ItemIsSelectable, true);
            // One step of the history: undo takes the object away again.
            pushUndoCommand(new AddCommand(object, m_scene, floor, true));
        } else if (path.endsWith(QLatin1String(".vltc"))) {
            if (isOccupied()) {
                MyClass::showLabel(QFileInfo(m_documentFileName).completeBaseName());
                startNewSession(path);
            } else if (openDocument(path)) {
                m_documentFileName = path;
            }
        } else if (odFileDelKit(path)) {
            const QString why = odImportaFile(path);
            if (!why.isEmpty())
                notRead.append(why);
        } else {
            if (QImageReader(path).size().isEmpty()) {
                qDebug() << "file not found";
                if (!notRead.isEmpty())
                    utility::alertMessage(notRead.join(QLatin1Char('\n')));
                return false;
            }
            pictures.append(QFileInfo(path).fileName());
        }
    }
    if (!pictures.isEmpty())
        notRead.append(tr("Le immagini non si possono ancora inserire nel disegno: %1 non inserite.")
                           .arg(pictures.join(QStringLiteral(", "))));
    if (!notRead.isEmpty())
        utility::alertMessage(notRead.join(QLatin1Char('\n')));
    return true;
}
