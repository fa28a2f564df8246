// A document lives with no window at all: the shipped example is read,
// edited through the undo history, written and read back, and nothing is
// ever shown.
#include <QApplication>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "io/cserialize.h"
#include "platform/installpaths.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "scene/trasformaselezione.h"
#include "documentoprova.h"
#include "messagerecord.h"
#include "testenvironment.h"
#include "undorecord.h"

namespace {

// Walks one document through a full cycle: record its floors as bytes, find a wall and a door,
// push two undo steps, take one back, save, load the file into a second document and compare the
// bytes. primo returns the first element of a kind that is not marked deleted and passes the
// filter, or null, so the test checks both pointers before use. Both comparisons rest on piani,
// while leggi turns the loader's out flag into a result to verify. The message recorder is made
// before either document, so it covers the whole run.
template <typename T>
T* primo(const Documento& documento, bool (*adatto)(T*) = nullptr)
{
    for (CTipoLucRec* floor : documento.mainHdl) {
        const QList<QGraphicsItem*> items = floor->childItems();
        for (QGraphicsItem* item : items) {
            // The item comes before its direct children, so an element nested one level down is
            // found too; deeper levels are not searched.
            for (QGraphicsItem* candidate : QList<QGraphicsItem*>{item} + item->childItems()) {
                T* element = qgraphicsitem_cast<T*>(candidate);
                if (element && !element->deleted() && (!adatto || adatto(element)))
                    return element;
            }
        }
    }
    return nullptr;
}

bool porta(CTipoAperturaRec* opening)
{
    return opening->getPortaSI();
}

// Every floor as a file holds it, in floor order.
QList<QByteArray> piani(const Documento& documento)
{
    QList<QByteArray> records;
    for (CTipoLucRec* floor : documento.mainHdl)
        records.append(floorRecord(floor));
    return records;
}

bool leggi(DocumentoProva& documento, const QString& path)
{
    // Starts false, so a load that never sets the flag counts as a failure.
    bool ok = false;
    CSerialize::loadGraphics(path, documento.scene(), &ok);
    return ok;
}

} // namespace

class TestDocumentoSenzaFinestra : public QObject
{
    Q_OBJECT

private slots:
    void openEditSaveReopen();
};

void TestDocumentoSenzaFinestra::openEditSaveReopen()
{
    MessageRecord told;
    DocumentoProva documento;
    QVERIFY(leggi(documento, InstallPaths::examplesDir() + QStringLiteral("/Esempio_pianta.vltc")));
    QVERIFY(!documento.mainHdl.isEmpty());
    const QList<QByteArray> letti = piani(documento);

    CTipoMurRec* muro = primo<CTipoMurRec>(documento);
    CTipoAperturaRec* door = primo<CTipoAperturaRec>(documento, &porta);
    QVERIFY(muro);
    QVERIFY(door);
    const QPointF prima = muro->getP1Scene();

    // The move puts its own step on the undo stack: with the deletion pushed next, the count must
    // be 2.
    traslaSelezioneCm({muro}, 50, -20, 0, false, false);
    documento.pushUndoCommand(new DeleteCommand(door));
    QCOMPARE(documento.undoStack->count(), 2);
    QVERIFY(door->deleted());
    QCOMPARE(muro->getP1Scene(), prima + QPointF(50, -20));

    // The deletion goes back; the move stays.
    documento.undoStack->undo();
    QVERIFY(!door->deleted());
    QCOMPARE(muro->getP1Scene(), prima + QPointF(50, -20));
    // Holds the state to be saved, with the wall moved and the door back; differing from the first
    // records shows that the move reaches them.
    const QList<QByteArray> modificati = piani(documento);
    QVERIFY(modificati != letti);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modificato.vltc"));
    QString errore;
    QVERIFY2(CSerialize::saveGraphics(path, &documento, &errore), qPrintable(errore));

    // A second document, so that the records compared can come only from the file.
    DocumentoProva riletto;
    QVERIFY(leggi(riletto, path));
    QCOMPARE(piani(riletto), modificati);

    QCOMPARE(told.texts(), QStringList());
    QCOMPARE(told.dialogs(), 0);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

VELTOCAD_TEST_MAIN(TestDocumentoSenzaFinestra)
#include "tst_documentosenzafinestra.moc"
