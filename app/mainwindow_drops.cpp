// Files dropped on the sheet: library objects, documents, drawings for the
// drawing kit, PDF pages and pictures.
#include "mainwindow.h"

#include <QDebug>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QScopeGuard>
#include <QStringList>

#include "app/myapplication.h"
#include "app/importadxfdwg.h"
#include "app/myclass.h"
#include "Dialog/dialogimportimage.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "io/cserialize.h"
#include "platform/odimport.h"
#include "scene/addcommand.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "core/tracce.h"

namespace {

// At most this many files of one drop are handled.
constexpr int kMaxFileTrascinati = 32;

// A picture leaves the floor it was made hidden on.
void togliImmagine(CTipoPixmapRec* picture)
{
    if (picture->scene())
        picture->scene()->removeItem(picture);
    picture->setParentItem(nullptr);
    delete picture;
}

// A hidden picture of image on floor, at the scene point, waiting for its
// scale.
CTipoPixmapRec* immagineNascosta(MainWindow* w, CTipoLucRec* floor, const QImage& image, QPointF scenePos)
{
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    picture->setVisible(false);
    picture->setMyDocument(w);
    picture->setSelectableMovable();
    picture->addHandles();
    picture->setPosNoSignal(floor->mapFromScene(scenePos));
    picture->setEnabled(true);
    return picture;
}

// A document opened by the same drop may have taken the floor away.
using Immagini = QList<QPointer<CTipoPixmapRec>>;

// The import box asks once, from the last picture's own resolution, and
// its answer goes to every picture of the drop: shown at its scale, one
// undo step each as a dropped library object, or taken away.
void scalaImmagini(MainWindow* w, Immagini pictures, const QImage& last)
{
    pictures.removeAll(nullptr);
    if (pictures.isEmpty())
        return;
    const double resolution = last.dotsPerMeterX() / 100.0 * 2.54;
    DialogImportImage settings(w, resolution, w->gPOF.scalaNaturale, 0, 0);
    if (settings.exec() != QDialog::Accepted || settings.getRes() <= 0) {
        for (CTipoPixmapRec* picture : qAsConst(pictures))
            togliImmagine(picture);
        return;
    }
    // Centimetres of the drawing for one pixel.
    const double s = 2.54 / settings.getRes() * settings.getScalaRef();
    for (CTipoPixmapRec* picture : qAsConst(pictures)) {
        picture->setVisible(true);
        picture->setTransform(QTransform::fromScale(s, s));
        picture->setScales(s, s);
        picture->addLabels();
        w->pushUndoCommand(new AddCommand(picture, w->scene(), w->currentLayer(), true));
    }
}

} // namespace

bool MainWindow::inserisciImmagineTrascinata(const QImage& image, QPointF scenePos)
{
    CTipoLucRec* floor = currentLayer();
    if (image.isNull() || !floor)
        return false;
    setUpdatesEnabled(false);
    const auto repaint = qScopeGuard([this] { setUpdatesEnabled(true); });
    scalaImmagini(this, {immagineNascosta(this, floor, image, scenePos)}, image);
    return true;
}

bool MainWindow::apriFileTrascinati(const QList<QUrl>& urlList, QPointF scenePos)
{
    setUpdatesEnabled(false);
    const auto repaint = qScopeGuard([this] { setUpdatesEnabled(true); });
    QStringList notRead;
    // The drop's pictures wait hidden for the resolution and scale the
    // user gives them all at the end.
    Immagini pictures;
    QImage lastImage;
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
        } else if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
            // A page asked for and placed where it was dropped.
            importaPaginaPdf(path, scenePos);
        } else if (odFileDelKit(path)) {
            // A drawing is imported as the menu's command imports it.
            if (formatoNonLetto(path))
                notRead.append(messaggioSoloDxf(path));
            else
                ImportaDxfDwg(this, path);
        } else {
            QImage image;
            if (!image.load(path)) {
                qCDebug(lcTraccia) << "file not found";
                // Nothing of a drop that stops stays hidden on the floor.
                for (CTipoPixmapRec* picture : qAsConst(pictures)) {
                    if (picture)
                        togliImmagine(picture);
                }
                if (!notRead.isEmpty())
                    utility::alertMessage(notRead.join(QLatin1Char('\n')));
                return false;
            }
            if (CTipoLucRec* floor = currentLayer())
                pictures.append(immagineNascosta(this, floor, image, scenePos));
            lastImage = image;
        }
    }
    scalaImmagini(this, pictures, lastImage);
    if (!notRead.isEmpty())
        utility::alertMessage(notRead.join(QLatin1Char('\n')));
    return true;
}
