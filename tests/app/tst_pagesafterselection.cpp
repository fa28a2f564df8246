// The element pages as the user reads them after the selection changes by
// the mouse or by a paste: an element's own values leave with it, and what
// a paste brings shows on its kind's page.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Drives a real main window with mouse drags, tool buttons and the clipboard, then reads the
// labels and fields of the element pages. Each test draws or pastes an element, selects it with a
// band through pick, and checks that the page is filled before it changes the selection and checks
// again. Points are given as fractions of the viewport and turned into scene points by at, using
// the transform that init stores. The window is made anew for each test and data row, so no
// drawing or selection carries over.
class TestPagesAfterSelection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lengthFieldsLeaveWithTheElement_data();
    void lengthFieldsLeaveWithTheElement();
    void picturePageLeavesWithThePicture();
    void pasteShowsOnItsKindsPage_data();
    void pasteShowsOnItsKindsPage();

private:
    QPointF at(qreal fx, qreal fy) const;
    void tool(const QString& name);
    // The arrow with the kind's tool, and a band from one corner to the
    // other: what the band takes of the kind is selected.
    void pick(const QString& kind, QPointF from, QPointF to);
    void click(QPointF p);
    QList<QGraphicsItem*> selectedOf(int type) const;

    MainWindow* m_w = nullptr;
    // Viewport to scene, taken once in init. It goes stale if a test scrolls or zooms the view
    // afterwards, and the points from at would then miss their place.
    QTransform m_toScene;
};

QPointF TestPagesAfterSelection::at(qreal fx, qreal fy) const
{
    // The fractions are cut to whole pixels before mapping, so the scene point matches a real
    // pixel: 0.3 of a width of 801 is 240.3 and becomes 240.
    QWidget* viewport = m_w->view()->viewport();
    return m_toScene.map(QPointF(int(fx * viewport->width()), int(fy * viewport->height())));
}

void TestPagesAfterSelection::tool(const QString& name)
{
    auto* button = m_w->findChild<QToolButton*>(name);
    // A failed check returns from this helper only. The calling test is marked as failed but runs
    // on with the earlier tool still chosen.
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestPagesAfterSelection::pick(const QString& kind, QPointF from, QPointF to)
{
    // The order matters: the kind is chosen from the drawing state whatever was active before, and
    // the arrow comes last so that the drag draws a selection band and not another element.
    tool(QStringLiteral("toolButton_Disegna"));
    tool(kind);
    tool(QStringLiteral("toolButton_Freccia"));
    viewDragPath(m_w, {from, (from + to) / 2, to});
    settlePaint();
}

void TestPagesAfterSelection::click(QPointF p)
{
    // Press and release fall on the same point, so this is a plain click and no band is opened.
    viewPressAt(m_w, p);
    viewReleaseAt(m_w, p);
    settlePaint();
}

QList<QGraphicsItem*> TestPagesAfterSelection::selectedOf(int type) const
{
    QList<QGraphicsItem*> found;
    for (QGraphicsItem* item : m_w->scene()->selectedItems()) {
        // The TYPE_ constants are offsets, while type() gives the full graphics item type, so
        // QGraphicsItem::UserType is added before comparing.
        if (item->type() == QGraphicsItem::UserType + type)
            found.append(item);
    }
    return found;
}

void TestPagesAfterSelection::init()
{
    m_w = new MainWindow;
    m_w->gPOG.assiMsVisibili = false;
    QVERIFY(showQuietSheet(*m_w));
    settlePaint();
    // Read only after the sheet is shown and painted, when the viewport has its final size and the
    // view its transform.
    m_toScene = m_w->view()->viewportTransform().inverted();
}

void TestPagesAfterSelection::cleanup()
{
    delete m_w;
    m_w = nullptr;
}

// Buttons, labels and fields are given by object name and looked up in the test, so another kind
// with length and angle fields needs just another row.
void TestPagesAfterSelection::lengthFieldsLeaveWithTheElement_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("angle");
    QTest::newRow("wall") << "toolButton_Muri" << int(TYPE_WALL) << "tiposelezione_muri"
                          << "lineEdit_lunghezzamuro"
                          << "lineEdit_angolomuro";
    QTest::newRow("segment") << "toolButton_Linea" << int(TYPE_SEGMENTI) << "tiposelezione_seg"
                             << "lineEdit_lunghezzasegmento"
                             << "lineEdit_angolosegmento";
}

// A length and a direction are one element's: with it deselected the page
// shows the default element, whose fields for them stay disabled and empty
// instead of reading a greyed 0.
void TestPagesAfterSelection::lengthFieldsLeaveWithTheElement()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QString, length);
    QFETCH(QString, angle);
    auto* lengthField = m_w->findChild<QLineEdit*>(length);
    auto* angleField = m_w->findChild<QLineEdit*>(angle);
    auto* selection = m_w->findChild<QLabel*>(label);
    // The names come from the data as strings, so a misspelt one shows up here as null and not as
    // a crash further down.
    QVERIFY(lengthField && angleField && selection);

    tool(kind);
    viewDragPath(m_w, {at(0.3, 0.3), at(0.5, 0.3), at(0.7, 0.3)});
    // The band runs from 0.25 to 0.75 across and 0.25 to 0.35 down, which encloses the whole line
    // drawn from 0.3 to 0.7 at height 0.3.
    pick(kind, at(0.25, 0.25), at(0.75, 0.35));
    QCOMPARE(selectedOf(type).size(), 1);
    QVERIFY(lengthField->isEnabled());
    // The field must hold something now, or finding it empty after the deselection would prove
    // nothing.
    QVERIFY(!lengthField->text().isEmpty());
    QCOMPARE(selection->text(), m_w->stSingolo);

    // A click on the empty sheet leaves nothing selected.
    click(at(0.5, 0.7));
    QVERIFY(m_w->scene()->selectedItems().isEmpty());
    QCOMPARE(selection->text(), QStringLiteral("predefinito"));
    for (QLineEdit* field : {lengthField, angleField}) {
        QVERIFY2(!field->isEnabled(), qPrintable(field->objectName()));
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName() + QLatin1String(": ") + field->text()));
    }

    // The same page chosen afresh with its tool reads alike.
    tool(QStringLiteral("toolButton_Disegna"));
    // This reaches the default element by choosing the tool and not by losing a selection, so it
    // checks a second way of filling the same page.
    tool(kind);
    QCOMPARE(selection->text(), QStringLiteral("predefinito"));
    QVERIFY(lengthField->text().isEmpty());
    QVERIFY(angleField->text().isEmpty());
}

// No picture is made from a default one: once none is selected, the picture
// page keeps none of the last one's values, and reads the same when its
// tool is chosen with nothing selected.
void TestPagesAfterSelection::picturePageLeavesWithThePicture()
{
    // The sides differ, so the 200x100px looked for in the info text would not match if width and
    // height were swapped.
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QGuiApplication::clipboard()->setImage(image);
    m_w->ui->actionIncolla->trigger();
    settlePaint();
    QList<QGraphicsItem*> pictures;
    // The picture is looked up among the layer's direct children and not in the selection, because
    // its box is needed to place the band that selects it.
    for (QGraphicsItem* item : m_w->currentLayer()->childItems()) {
        if (item->type() == QGraphicsItem::UserType + TYPE_IMMAGINI)
            pictures.append(item);
    }
    QCOMPARE(pictures.size(), 1);
    const QRectF box = pictures.first()->sceneBoundingRect();
    const QList<QLineEdit*> fields = {m_w->ui->lineEdit_rotazione, m_w->ui->lineEditDPIXImmagine,
                                      m_w->ui->lineEditDPIYImmagine, m_w->ui->lineEditBaseImmagine,
                                      m_w->ui->lineEditAltezzaImmagine};

    // A quarter of the picture's size on each side: a box of 200 by 100 gives margins of 50 and
    // 25. The band then surrounds the picture at whatever scale it was pasted.
    const QPointF margin(box.width() / 4, box.height() / 4);
    pick(QStringLiteral("toolButton_Immagini"), box.topLeft() - margin, box.bottomRight() + margin);
    QCOMPARE(selectedOf(TYPE_IMMAGINI).size(), 1);
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), kImmaginePanel);
    QCOMPARE(m_w->ui->tiposelezione_immagine->text(), m_w->stSingola);
    for (QLineEdit* field : fields)
        QVERIFY2(!field->text().isEmpty(), qPrintable(field->objectName()));
    QVERIFY(m_w->ui->textEditInfo->toPlainText().contains(QStringLiteral("200x100px")));

    // Two margins out from the corner is beyond both the picture and the band's own corner, which
    // was one margin out, so the click lands on empty sheet.
    click(box.bottomRight() + 2 * margin);
    QVERIFY(m_w->scene()->selectedItems().isEmpty());
    QCOMPARE(m_w->ui->tiposelezione_immagine->text(), QStringLiteral("predefinito"));
    for (QLineEdit* field : fields)
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName() + QLatin1String(": ") + field->text()));
    QVERIFY(m_w->ui->textEditInfo->toPlainText().isEmpty());

    tool(QStringLiteral("toolButton_Disegna"));
    // Passing through the wall tool leaves the picture page, so the next line has to open it again
    // instead of finding it still showing.
    tool(QStringLiteral("toolButton_Muri"));
    tool(QStringLiteral("toolButton_Immagini"));
    QCOMPARE(m_w->ui->tiposelezione_immagine->text(), QStringLiteral("predefinito"));
    for (QLineEdit* field : fields)
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
}

// The drawing column tells whether the other tool is left ready to draw or followed by the arrow
// before the paste. In the last row the page is already the right one, so only the label and the
// field's value can show that the paste filled it.
void TestPagesAfterSelection::pasteShowsOnItsKindsPage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("otherTool");
    QTest::addColumn<bool>("drawing");
    QTest::newRow("circle onto the wall tool") << "toolButton_Cerchi" << int(TYPE_CIRCLE) << kCerchioPanel
                                               << "tiposelezione_poligoni_2"
                                               << "lineEditRaggioX"
                                               << "toolButton_Muri" << true;
    QTest::newRow("wall onto the line tool") << "toolButton_Muri" << int(TYPE_WALL) << kMuroPanel
                                             << "tiposelezione_muri"
                                             << "lineEdit_lunghezzamuro"
                                             << "toolButton_Linea" << true;
    QTest::newRow("wall onto the arrow of circles") << "toolButton_Muri" << int(TYPE_WALL) << kMuroPanel
                                                    << "tiposelezione_muri"
                                                    << "lineEdit_lunghezzamuro"
                                                    << "toolButton_Cerchi" << false;
    QTest::newRow("circle onto its own tool") << "toolButton_Cerchi" << int(TYPE_CIRCLE) << kCerchioPanel
                                              << "tiposelezione_poligoni_2"
                                              << "lineEditRaggioX"
                                              << "toolButton_Cerchi" << true;
}

// Copied, another tool chosen, pasted: the page is the pasted element's,
// filled from it, and what was pasted stays selected.
void TestPagesAfterSelection::pasteShowsOnItsKindsPage()
{
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, otherTool);
    QFETCH(bool, drawing);
    auto* selection = m_w->findChild<QLabel*>(label);
    auto* values = m_w->findChild<QLineEdit*>(field);
    QVERIFY(selection && values);

    tool(kind);
    viewDragPath(m_w, {at(0.4, 0.3), at(0.45, 0.3), at(0.5, 0.3)});
    // The band leaves room on every side of the drag, since the same corners must enclose a circle
    // as well as a straight wall.
    pick(kind, at(0.28, 0.12), at(0.58, 0.48));
    QCOMPARE(selectedOf(type).size(), 1);
    // Kept as the page formats it, so that the pasted element can be compared by the text the user
    // reads.
    const QString shown = values->text();
    QVERIFY(!shown.isEmpty());
    m_w->ui->actionCopia->trigger();

    tool(QStringLiteral("toolButton_Disegna"));
    tool(otherTool);
    if (!drawing)
        tool(QStringLiteral("toolButton_Freccia"));
    m_w->ui->actionIncolla->trigger();
    settlePaint();
    // Exactly one: the copied element is still on the sheet, and a count of two would mean that it
    // was selected along with the pasted one.
    QCOMPARE(selectedOf(type).size(), 1);
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), page);
    QCOMPARE(selection->text(), m_w->stSingolo);
    QCOMPARE(values->text(), shown);
}

VELTOCAD_TEST_MAIN(TestPagesAfterSelection)
#include "tst_pagesafterselection.moc"
