// Fandrel's English catalogue, where the program finds it: every text of
// the window, the view and the two dialogs has its English entry.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include "viewer/dialogcamerasettings.h"
#include "viewer/dialoginfomodel.h"
#include "viewer/mainwindow.h"

namespace {

// What a form shows that is a text of its own, not a value.
QStringList testi(const QWidget& w)
{
    // findChildren searches the whole widget tree, so texts inside tabs, group boxes and nested
    // panels are gathered from the form's top widget alone.
    QStringList out{w.windowTitle()};
    for (const QLabel* l : w.findChildren<QLabel*>())
        out << l->text();
    for (const QAbstractButton* b : w.findChildren<QAbstractButton*>())
        out << b->text();
    for (const QGroupBox* g : w.findChildren<QGroupBox*>())
        out << g->title();
    for (const QComboBox* c : w.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
    for (const QTabWidget* t : w.findChildren<QTabWidget*>())
        for (int i = 0; i < t->count(); ++i)
            out << t->tabText(i);
    for (const QMenu* m : w.findChildren<QMenu*>()) {
        out << m->title();
        for (const QAction* a : m->actions())
            out << a->text();
    }
    // Values and names that stay as they are.
    static const QRegularExpression valore(QStringLiteral("^(|[0-9.]+|[XYZm]|\\(.*\\)|TextLabel|OK|&OK|Cancel|&Cancel)$"));
    // Empty texts, numbers such as 0.01 and bracketed values such as (5,2.5,10) match and are
    // dropped, as no catalogue entry is due for them. The lambda can use the pattern without
    // capturing it because it is static.
    out.erase(std::remove_if(out.begin(), out.end(), [](const QString& s) { return valore.match(s).hasMatch(); }),
              out.end());
    out.removeDuplicates();
    return out;
}

} // namespace

class TestCatalogo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void forms_data();
    void forms();
    void messages_data();
    void messages();

private:
    // Asked directly and never installed on the application, so the forms keep showing their
    // source texts, which are the keys looked up here.
    QTranslator m_en;
};

// QtTest runs this once before the other tests and skips them if it fails. With the programs in
// /opt/x/bin, the folder comes out as /opt/x/share/veltocad/translations.
void TestCatalogo::initTestCase()
{
    // Beside the programs, as the program looks for it.
    const QString cartella =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/veltocad/translations"));
    QVERIFY(m_en.load(QStringLiteral("Fandrel_en_GB"), cartella));
}

void TestCatalogo::forms_data()
{
    // The value both picks the class to build and serves as the translation context of its texts.
    QTest::addColumn<QString>("forma");
    QTest::newRow("window") << "MainWindow";
    QTest::newRow("camera") << "DialogCameraSettings";
    QTest::newRow("info") << "DialogInfoModel";
}

void TestCatalogo::forms()
{
    QFETCH(QString, forma);
    QScopedPointer<QWidget> w;
    QVector3D a, b;
    if (forma == "MainWindow")
        w.reset(new MainWindow);
    else if (forma == "DialogCameraSettings")
        w.reset(new DialogCameraSettings);
    else
        w.reset(new DialogInfoModel(nullptr, 0, &a, &b));
    const QStringList mostrati = testi(*w);
    // Guards the loop below: with an empty list nothing would be looked up and the test would pass
    // without checking a text.
    QVERIFY(mostrati.size() > 4);
    QStringList mancanti;
    // translate() gives an empty string when context and text have no entry. The missing texts are
    // collected rather than failed one by one, so a single run names them all.
    for (const QString& t : mostrati)
        if (m_en.translate(forma.toLatin1().constData(), t.toUtf8().constData()).isEmpty())
            mancanti << t;
    QVERIFY2(mancanti.isEmpty(), qPrintable(mancanti.join(QStringLiteral(" | "))));
}

// Texts that appear while the program runs, given here with their context. Those of GLWidget are
// under a context that forms() does not ask for.
void TestCatalogo::messages_data()
{
    QTest::addColumn<QString>("contesto");
    QTest::addColumn<QString>("testo");
    QTest::newRow("camera") << "GLWidget" << "Camera:";
    QTest::newRow("observed") << "GLWidget" << "Punto Osservato:";
    QTest::newRow("saved") << "MainWindow" << "L'immagine è stata salvata correttamente";
    QTest::newRow("not saved") << "MainWindow" << "Impossibile salvare l'immagine %1";
    QTest::newRow("no points") << "MainWindow" << "Nessun punto letto dai file scelti";
    QTest::newRow("thickness") << "MainWindow" << "Spessore non valido";
    QTest::newRow("open") << "MainWindow" << "Open Points Clouds";
    QTest::newRow("filter") << "MainWindow" << "PCD (*.pcd);;All Files (*)";
}

void TestCatalogo::messages()
{
    QFETCH(QString, contesto);
    QFETCH(QString, testo);
    const QString en = m_en.translate(contesto.toLatin1().constData(), testo.toUtf8().constData());
    QVERIFY2(!en.isEmpty(), qPrintable(testo));
    // A placeholder stays where the code fills it.
    QCOMPARE(en.contains(QStringLiteral("%1")), testo.contains(QStringLiteral("%1")));
}

QTEST_MAIN(TestCatalogo)
#include "tst_catalogo.moc"
