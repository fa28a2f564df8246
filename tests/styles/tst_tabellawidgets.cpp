// The small widgets of tables and of the inspector: the materials table's
// list and switch calling their dialog back, the chained line edit and the
// drafting-angle button's picture.
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtMath>

#include "document/documento.h"
#include "styles/mylineedit.h"
#include "styles/proprietariotabellamateriali.h"
#include "styles/pushtecnigrafo.h"
#include "styles/tabella_combobox.h"
#include "styles/tabellacheckbox.h"
#include "testenvironment.h"

namespace {

// Stands for the materials dialog: records what its cells tell it.
class OwnerStub : public QWidget, public ProprietarioTabellaMateriali
{
public:
    QList<QPair<int, int>> kinds;
    QList<QPair<bool, int>> textures;
    void aggiustaPannello(int index, int row) override { kinds << qMakePair(index, row); }
    void aggiornaPannelloTexture(bool on, int row) override { textures << qMakePair(on, row); }
};

struct TableFixture
{
    OwnerStub owner;
    QTableWidget* table = new QTableWidget(4, 9, &owner);
};

// The colour of the pixel at angle degrees (counter-clockwise from the
// right, upwards) and radius from the button's centre.
QColor pixelAt(const QImage& image, qreal degrees, qreal radius)
{
    const QPointF c((image.width() - 2) / 2, (image.height() - 2) / 2);
    const qreal t = qDegreesToRadians(degrees);
    return image.pixelColor(QPoint(qRound(c.x() + radius * qCos(t)), qRound(c.y() - radius * qSin(t))));
}

bool isRed(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 60 && colour.blue() < 60;
}

bool isGray(const QColor& colour)
{
    const QColor gray(Qt::gray);
    return qAbs(colour.red() - gray.red()) < 8 && qAbs(colour.green() - gray.green()) < 8
           && qAbs(colour.blue() - gray.blue()) < 8;
}

// A grey line passes within a pixel of the point: lines are not smoothed.
bool grayNear(const QImage& image, qreal degrees, qreal radius)
{
    const QPointF c((image.width() - 2) / 2, (image.height() - 2) / 2);
    const qreal t = qDegreesToRadians(degrees);
    const QPoint p(qRound(c.x() + radius * qCos(t)), qRound(c.y() - radius * qSin(t)));
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (isGray(image.pixelColor(p + QPoint(dx, dy))))
                return true;
        }
    }
    return false;
}

} // namespace

class TestTabellaWidgets : public QObject
{
    Q_OBJECT

private slots:
    void comboCallsBackOnActivation();
    void checkBoxCallsBackOnEveryChange();
    void lineEditWithoutNextHandlesTabItself();
    void draftingButton_data();
    void draftingButton();
};

void TestTabellaWidgets::comboCallsBackOnActivation()
{
    TableFixture f;
    auto* combo = new Tabella_combobox(f.table, 2, nullptr, &f.owner);
    combo->addItems({"Standard", "Vetro", "Metallo"});
    f.table->setCellWidget(2, 8, combo);
    f.owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.owner));

    // Code that sets the item does not call back.
    combo->setCurrentIndex(1);
    QVERIFY(f.owner.kinds.isEmpty());

    // The user's choice does, with the row selected; the item already shown too.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(f.owner.kinds, (QList<QPair<int, int>>{{2, 2}}));
    QCOMPARE(f.table->selectionModel()->selectedRows().value(0).row(), 2);
    emit combo->activated(2);
    QCOMPARE(f.owner.kinds.size(), 2);
    QCOMPARE(f.owner.kinds.last(), qMakePair(2, 2));
}

void TestTabellaWidgets::checkBoxCallsBackOnEveryChange()
{
    TableFixture f;
    auto* box = new TabellaCheckBox(f.table, 3, nullptr, &f.owner);
    f.table->setCellWidget(3, 5, box);
    {
        const QSignalBlocker blocker(box);
        box->setChecked(true);
    }
    QVERIFY(f.owner.textures.isEmpty());
    box->setChecked(false);
    QCOMPARE(f.owner.textures, (QList<QPair<bool, int>>{{false, 3}}));
    f.owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(f.owner.textures.last(), qMakePair(true, 3));

    // A box whose parent is no materials dialog calls nobody.
    QWidget stranger;
    TabellaCheckBox lone(f.table, 0, nullptr, &stranger);
    lone.setChecked(true);
    QCOMPARE(f.owner.textures.size(), 2);
}

void TestTabellaWidgets::lineEditWithoutNextHandlesTabItself()
{
    QWidget form;
    auto* first = new myLineEdit(&form);
    auto* following = new QLineEdit(&form);
    auto* chained = new QLineEdit(&form);
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(first);
    layout->addWidget(following);
    layout->addWidget(chained);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // No next widget: the plain focus chain.
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), following);

    // Chained: straight to the next one, over the chain.
    chained->setText(QStringLiteral("12"));
    first->setNextWidget(chained);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chained);
}

void TestTabellaWidgets::draftingButton_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<double>("user");
    QTest::addColumn<QVector<double>>("red");
    QTest::addColumn<QVector<double>>("plain");
    QTest::addColumn<QVector<double>>("arms");
    // Angles sampled inside the pie and outside it, and where the arms lie.
    QTest::newRow("free") << 0 << 0.0 << QVector<double>{} << QVector<double>{10, 45, 80}
                          << QVector<double>{45};
    QTest::newRow("user 120") << -1 << 120.0 << QVector<double>{10, 20} << QVector<double>{50, 75}
                              << QVector<double>{30, 120};
    QTest::newRow("favourite 45") << 3 << 0.0 << QVector<double>{10, 35} << QVector<double>{60, 80}
                                  << QVector<double>{45, 135};
    QTest::newRow("favourite 90") << 5 << 0.0 << QVector<double>{} << QVector<double>{20, 45, 70}
                                  << QVector<double>{90};
}

void TestTabellaWidgets::draftingButton()
{
    QFETCH(int, current);
    QFETCH(double, user);
    QFETCH(QVector<double>, red);
    QFETCH(QVector<double>, plain);
    QFETCH(QVector<double>, arms);

    Documento doc;
    doc.angoliPreferiti = {0, 30, 45, 60, 90};
    doc.angoloAttuale = current;
    doc.gPOF.angoloTecnigrafoUtente = user;
    PushTecnigrafo button;
    button.setDocument(&doc);
    button.setText(QStringLiteral("testo"));
    button.resize(80, 80);
    const QImage image = button.grab().toImage();
    QCOMPARE(button.text(), QString());

    for (double a : red)
        QVERIFY2(isRed(pixelAt(image, a, 14)), qPrintable(QString::number(a)));
    for (double a : plain)
        QVERIFY2(!isRed(pixelAt(image, a, 14)), qPrintable(QString::number(a)));
    // The arms, grey, well away from the pie's edge.
    for (double a : arms)
        QVERIFY2(grayNear(image, a, 35), qPrintable(QString::number(a)));
    if (current == 0)
        QVERIFY(isGray(image.pixelColor(0, 0)));
}

VELTOCAD_TEST_MAIN(TestTabellaWidgets)
#include "tst_tabellawidgets.moc"
