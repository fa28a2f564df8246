// The picture page of the element panel: what it shows of the one selected
// picture, and what it keeps with none or several.
#include "elements/ctipopixmaprec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "plainlengths.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

class TestPicturePage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownPicture_data();
    void shownPicture();
    void severalKeepThePageNoneBlanksIt();

private:
    // A w x h pixel picture at cmPerPixel centimetres a pixel, then under t.
    CTipoPixmapRec* picture(int w, int h, qreal cmPerPixel, const QTransform& t);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestPicturePage::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    w->selezionaTutto = true;
    usePlainLengths(w);
    usePlainFigures(w->FormatAngle());
    usePlainFigures(w->FormatCoefficienti());
    usePlainFigures(w->FormatCoordinate());
    w->gPOF.scalaNaturale = 100;
}

void TestPicturePage::cleanup()
{
    m_fixture.window()->selezionaTutto = false;
    m_fixture.end();
}

CTipoPixmapRec* TestPicturePage::picture(int w, int h, qreal cmPerPixel, const QTransform& t)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::gray);
    auto* p = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    p->setMyDocument(m_fixture.window());
    p->setSelectableMovable();
    p->setTransform(QTransform::fromScale(cmPerPixel, cmPerPixel) * t);
    p->setPos(120, 45);
    p->addHandles();
    p->addLabels();
    return p;
}

void TestPicturePage::shownPicture_data()
{
    QTest::addColumn<QTransform>("t");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<int>("dial");
    QTest::newRow("upright") << QTransform() << "0.0" << 270;
    QTest::newRow("turned -30") << QTransform().rotate(-30) << "330.0" << 240;
    QTest::newRow("turned 120") << QTransform().rotate(120) << "120.0" << 30;
    QTest::newRow("mirrored") << QTransform::fromScale(-1, 1) << "180.0" << 90;
    QTest::newRow("upside down") << QTransform::fromScale(1, -1) << "0.0" << 270;
}

void TestPicturePage::shownPicture()
{
    QFETCH(QTransform, t);
    QFETCH(QString, angle);
    QFETCH(int, dial);
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoPixmapRec* p = picture(400, 300, 0.5, t);
    p->setOpacity(0.7);
    p->setCollegati(false);
    p->setSelected(true);
    // Nothing the filling shows may come back as an edit.
    const QByteArray before = [p] {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        p->serialize(out);
        return bytes;
    }();
    w->riempiPannello(kImmaginePanel);
    QCOMPARE(ui->tiposelezione_immagine->text(), w->stSingola);
    QCOMPARE(ui->lineEditBaseImmagine->text(), QStringLiteral("200.0"));
    QCOMPARE(ui->lineEditAltezzaImmagine->text(), QStringLiteral("150.0"));
    QCOMPARE(ui->lineEditDPIXImmagine->text(), QStringLiteral("508.0"));
    QCOMPARE(ui->lineEditDPIYImmagine->text(), QStringLiteral("508.0"));
    QCOMPARE(ui->lineEdit_rotazione->text(), angle);
    QCOMPARE(ui->dial->value(), dial);
    QCOMPARE(ui->xassolute->text(), QStringLiteral("120.0"));
    QCOMPARE(ui->yassolute->text(), QStringLiteral("-45.0"));
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 70);
    QVERIFY(!ui->checkBoxCollegatiDimensioni->isChecked());
    QVERIFY(ui->pushButton_ricampiona->isEnabled());
    QVERIFY(ui->pushButton_luminositacontrasto->isEnabled());
    QVERIFY(ui->textEditInfo->toPlainText().contains(QStringLiteral("400x300px")));
    QVERIFY(ui->textEditInfo->toPlainText().contains(QStringLiteral(" bit")));
    // The quantity kinds a picture takes: all but 9, 11 and 12.
    auto* model = qobject_cast<QStandardItemModel*>(ui->comboBox_computazione->model());
    QVERIFY(model);
    for (int row = 0; row < 13 && row < model->rowCount(); ++row)
        QCOMPARE(model->item(row)->isEnabled(), row != 9 && row != 11 && row != 12);
    QByteArray after;
    {
        QDataStream out(&after, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        p->serialize(out);
    }
    QCOMPARE(after, before);
    QVERIFY(p->collegati() == false);
}

void TestPicturePage::severalKeepThePageNoneBlanksIt()
{
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoPixmapRec* a = picture(400, 300, 0.5, QTransform());
    CTipoPixmapRec* b = picture(100, 100, 2, QTransform().rotate(45));
    a->setSelected(true);
    w->riempiPannello(kImmaginePanel);
    QCOMPARE(ui->lineEditBaseImmagine->text(), QStringLiteral("200.0"));
    b->setSelected(true);
    w->riempiPannello(kImmaginePanel);
    QCOMPARE(ui->tiposelezione_immagine->text(), w->stSingola);
    QCOMPARE(ui->lineEditBaseImmagine->text(), QStringLiteral("200.0"));
    QCOMPARE(ui->lineEdit_rotazione->text(), QStringLiteral("0.0"));
    QVERIFY(!ui->pushButton_ricampiona->isEnabled());
    a->setSelected(false);
    b->setSelected(false);
    w->riempiPannello(kImmaginePanel);
    QCOMPARE(ui->tiposelezione_immagine->text(), QStringLiteral("predefinito"));
    // No picture stands behind the page now: none of its values stay.
    for (QLineEdit* field : {ui->lineEdit_rotazione, ui->lineEditDPIXImmagine, ui->lineEditDPIYImmagine,
                             ui->lineEditBaseImmagine, ui->lineEditAltezzaImmagine})
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
    QVERIFY(ui->textEditInfo->toPlainText().isEmpty());
}

VELTOCAD_TEST_MAIN(TestPicturePage)
#include "tst_picturepage.moc"
