// The joining commands on a floor's selection: the polylines they make, the
// heights those keep, which elements they replace and that each command is
// one undo step that brings everything back.
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "modalanswer.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

Q_DECLARE_METATYPE(QVector<QLineF>)
Q_DECLARE_METATYPE(QVector<qreal>)

namespace {

// A piece of the fixture: a segment (two points) or an open polyline (more,
// or two with "polyline"), its heights one per vertex.
struct Piece
{
    QVector<QPointF> points;
    QVector<qreal> heights;
    bool polyline = false;
    bool closed = false;
};

Piece seg(QPointF a, QPointF b, qreal za = 0, qreal zb = 0)
{
    return Piece{{a, b}, {za, zb}, false, false};
}

Piece pl(QVector<QPointF> points, QVector<qreal> heights, bool closed = false)
{
    return Piece{points, heights, true, closed};
}

} // namespace

Q_DECLARE_METATYPE(QVector<Piece>)

class TestJoin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void command_data();
    void command();
    void combinedNeedsTwo();
    void onePass();

private:
    QList<QGraphicsItem*> place(const QVector<Piece>& pieces);
    // The live polylines of the floor.
    QList<CTipoSolSpezRec*> polylines() const;

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestJoin::init()
{
    m_floor = m_fixture.begin();
    m_fixture.window()->undoStack->clear();
}

void TestJoin::cleanup()
{
    m_fixture.end();
}

QList<QGraphicsItem*> TestJoin::place(const QVector<Piece>& pieces)
{
    MainWindow* w = m_fixture.window();
    QList<QGraphicsItem*> items;
    // Whatever kind the palette is on, the pieces are picked.
    w->selezionaTutto = true;
    for (const Piece& p : pieces) {
        QGraphicsItem* item = nullptr;
        if (p.polyline) {
            auto* poly = new CTipoSolSpezRec(QPolygonF(p.points), m_floor);
            poly->setMyDocument(w);
            poly->setChiuso(p.closed);
            poly->mz = p.heights;
            poly->setSelectableMovable();
            item = poly;
        } else {
            auto* s = new CTipoSegRec(QLineF(p.points.at(0), p.points.at(1)), m_floor, w);
            s->setZ1(p.heights.at(0));
            s->setZ2(p.heights.at(1));
            s->setSelectableMovable();
            item = s;
        }
        item->setSelected(true);
        items << item;
    }
    w->selezionaTutto = false;
    return items;
}

QList<CTipoSolSpezRec*> TestJoin::polylines() const
{
    QList<CTipoSolSpezRec*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        if (p && !p->deleted())
            out << p;
    }
    return out;
}

void TestJoin::command_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVector<Piece>>("pieces");
    // The one polyline left on the floor, empty when nothing was joined.
    QTest::addColumn<QPolygonF>("result");
    QTest::addColumn<QVector<qreal>>("heights");
    QTest::addColumn<QString>("undoText");

    const QString segments = QStringLiteral("Congiungi segmenti");
    const QString both = QStringLiteral("Congiungi segmenti e spezzate");
    QTest::newRow("three segments in a U")
        << segments
        << QVector<Piece>{seg({0, 0}, {10, 0}, 1, 2), seg({10, 0}, {10, 10}, 3, 4),
                          seg({10, 10}, {0, 10}, 5, 6)}
        << QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}) << QVector<qreal>{1, 2, 4, 6}
        << segments;
    QTest::newRow("two segments") << segments << QVector<Piece>{seg({0, 0}, {10, 0}), seg({10, 0}, {20, 0})}
                                  << QPolygonF() << QVector<qreal>{} << QString();
    // Nothing meets: no polyline, and no empty step in the history.
    QTest::newRow("three apart") << segments
                                 << QVector<Piece>{seg({0, 0}, {10, 0}), seg({20, 0}, {30, 0}),
                                                   seg({40, 0}, {50, 0})}
                                 << QPolygonF() << QVector<qreal>{} << QString();
    QTest::newRow("polylines 0.5 apart")
        << QStringLiteral("Congiungi spezzate")
        << QVector<Piece>{pl({{0, 0}, {10, 0}}, {1, 2}), pl({{10.5, 0}, {20, 0}, {20, 10}}, {3, 4, 5})}
        << QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}, {20, 10}}) << QVector<qreal>{1, 2, 4, 5}
        << QStringLiteral("Congiungi spezzate");
    QTest::newRow("closed polygon stays")
        << QStringLiteral("Congiungi spezzate")
        << QVector<Piece>{pl({{0, 0}, {10, 0}}, {0, 0}), pl({{10, 0}, {20, 0}, {20, 10}}, {0, 0, 0}, true)}
        << QPolygonF() << QVector<qreal>{} << QString();
    // A lone segment extends a polyline; its far end keeps its height.
    QTest::newRow("segment extends a polyline")
        << both << QVector<Piece>{seg({20, 0}, {10, 0}, 6, 5), pl({{0, 0}, {10, 0}}, {1, 2})}
        << QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}}) << QVector<qreal>{1, 2, 6} << both;
    // A lone segment bridges two polylines: it extends the first, and the
    // last pass joins the second.
    QTest::newRow("segment bridges two polylines")
        << both
        << QVector<Piece>{pl({{0, 0}, {10, 0}}, {1, 2}), seg({10, 0}, {20, 0}, 5, 6),
                          pl({{20, 0}, {30, 0}}, {6, 9})}
        << QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}, {30, 0}}) << QVector<qreal>{1, 2, 6, 9}
        << both;
    QTest::newRow("segments chain onto a polyline")
        << both
        << QVector<Piece>{pl({{0, 0}, {10, 0}}, {1, 2}), seg({10, 0}, {20, 0}, 2, 3),
                          seg({20, 0}, {30, 0}, 3, 4), seg({30, 0}, {40, 0}, 4, 5)}
        << QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}})
        << QVector<qreal>{1, 2, 3, 4, 5} << both;
}

void TestJoin::command()
{
    QFETCH(QString, command);
    QFETCH(QVector<Piece>, pieces);
    QFETCH(QPolygonF, result);
    QFETCH(QVector<qreal>, heights);
    QFETCH(QString, undoText);
    MainWindow* w = m_fixture.window();
    const QList<QGraphicsItem*> items = place(pieces);
    const QList<CTipoSolSpezRec*> before = polylines();

    if (command == QLatin1String("Congiungi segmenti"))
        w->on_actionCongiungi_segmenti_contigui_triggered();
    else if (command == QLatin1String("Congiungi spezzate"))
        w->on_actionCongiungi_spezzate_contigue_triggered();
    else
        w->on_toolButton_unisciinpoligono_clicked();
    QVERIFY(!w->selezionaTutto);

    if (result.isEmpty()) {
        QCOMPARE(w->undoStack->count(), 0);
        QCOMPARE(polylines(), before);
        for (QGraphicsItem* item : items)
            QVERIFY(item->isVisible());
        return;
    }
    const QList<CTipoSolSpezRec*> after = polylines();
    QCOMPARE(after.size(), 1);
    CTipoSolSpezRec* made = after.first();
    QVERIFY(!items.contains(made));
    QCOMPARE(made->mapToScene(made->polygon()), result);
    QCOMPARE(made->mz, heights);
    QVERIFY(!made->chiuso());
    QVERIFY(made->isSelected());
    // The window's own list of the selection follows it.
    QCOMPARE(w->m_list_currentSelection, QList<CTipiElementi*>{made});
    for (QGraphicsItem* item : items) {
        QVERIFY(dynamic_cast<CTipiElementi*>(item)->deleted());
        QVERIFY(!item->isSelected());
    }

    // One step, and one undo brings every piece back.
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->undoText(), undoText);
    w->undoStack->undo();
    QCOMPARE(polylines(), before);
    for (QGraphicsItem* item : items) {
        QVERIFY(!dynamic_cast<CTipiElementi*>(item)->deleted());
        QVERIFY(item->isVisible());
    }
    w->undoStack->redo();
    QCOMPARE(polylines().size(), 1);
}

void TestJoin::combinedNeedsTwo()
{
    MainWindow* w = m_fixture.window();
    const QList<QGraphicsItem*> items = place({seg({0, 0}, {10, 0})});
    ModalAnswer box(QMessageBox::Ok);
    QVERIFY(!utility::SubCongiungiSegmentiESpezzate(m_floor, false));
    QVERIFY(box.seen());
    QCOMPARE(box.text(), QStringLiteral("Non ci sono sufficienti elementi selezionati"));
    QCOMPARE(w->undoStack->count(), 0);
    QVERIFY(items.first()->isVisible());
    QVERIFY(polylines().isEmpty());
}

void TestJoin::onePass()
{
    // Two chains: one pass makes the first and leaves the second's pieces.
    const QList<QGraphicsItem*> items = place(
        {seg({0, 0}, {10, 0}), seg({10, 0}, {20, 0}), seg({100, 0}, {110, 0}), seg({110, 0}, {120, 0})});
    QList<CTipoSegRec*> list;
    for (QGraphicsItem* item : items)
        list << static_cast<CTipoSegRec*>(item);
    CTipoSolSpezRec* made = utility::CongiungiSegmentiInSpezzata(false, 0.1, 0, list, false);
    QVERIFY(made);
    QCOMPARE(made->mapToScene(made->polygon()), QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}}));
    QCOMPARE(list, (QList<CTipoSegRec*>{static_cast<CTipoSegRec*>(items.at(2)),
                                        static_cast<CTipoSegRec*>(items.at(3))}));
    QVERIFY(items.at(2)->isVisible());
    QVERIFY(!items.at(0)->isVisible());
    made = utility::CongiungiSegmentiInSpezzata(false, 0.1, 0, list, false);
    QVERIFY(made);
    QVERIFY(list.isEmpty());
    QCOMPARE(utility::CongiungiSegmentiInSpezzata(false, 0.1, 0, list, false), nullptr);
    QCOMPARE(polylines().size(), 2);
}

VELTOCAD_TEST_MAIN(TestJoin)
#include "tst_join.moc"
