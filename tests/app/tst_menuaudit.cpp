// Every enabled entry of the window's menus, chosen as a new user would on
// an empty drawing, on a selected wall and segment and on a room of four
// walls and its slab, all selected, either does something
// the user can see or tells why it did nothing: a step to undo, a changed
// drawing, a dialog, a status-bar message, a check, a changed window, view,
// panel or floor, a palette button, the clipboard, a page opened. A cleared
// selection, a new cursor or a repaint alone tell the user nothing; a step
// to undo, or the drawing marked changed, with nothing changed is a fault.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QDirIterator>
#include <QDockWidget>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <QtTest>

#include <iterator>

#include "elements/ctipolucrec.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "undorecord.h"
#include "ui_mainwindow.h"

namespace {

enum class Situation { Empty, Selection, Room };

// Entries the audit does not choose, each with its reason.
struct Exception
{
    const char* action;
    const char* reason;
};

const Exception kNotChosen[] = {
    {"actionEsci", "closes the window, and with it the test (tst_session_quit)"},
    {"actionNuovo_Disegno", "starts a new session, a process of its own (tst_session_documents)"},
    {"actionAggiornamento_veloce", "closes the window to hand over to Updater (tst_help)"},
};

const char* lookup(const Exception* begin, const Exception* end, const QString& name)
{
    for (const Exception* e = begin; e != end; ++e) {
        if (name == QLatin1String(e->action))
            return e->reason;
    }
    return nullptr;
}

const char* notChosen(const QString& name)
{
    return lookup(std::begin(kNotChosen), std::end(kNotChosen), name);
}

// Opened web pages are only noted.
class Browser : public QObject
{
    Q_OBJECT

public:
    Browser()
    {
        for (const char* scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~Browser() override
    {
        for (const char* scheme : {"http", "https", "file", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// What the user could tell apart before and after an entry.
struct Look
{
    int undoIndex = 0;
    int undoCount = 0;
    bool modified = false;
    int floors = 0;
    int elements = 0;
    QByteArray records; // every floor as a file holds it
    int sheets = 0;     // print sheets
    int selected = 0;
    QMap<QString, QString> actions; // name: checked, enabled, visible, text, icon
    QImage window;
    QTransform view;
    QPoint scroll;
    QString cursor;
    int sceneMode = 0;
    int paletteKind = 0;
    int activeFloor = 0;
    QRect geometry;
    Qt::WindowStates state;
    QMap<QString, QString> files;
    QList<QWidget*> windows;
    QMap<QString, QString> panels; // name: shown, page
};

QString actionState(const QAction* action)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(action->isChecked())
        .arg(action->isEnabled())
        .arg(action->isVisible())
        .arg(action->text())
        .arg(action->icon().cacheKey());
}

QMap<QString, QString> filesUnder(const QString& root)
{
    QMap<QString, QString> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        files.insert(info.filePath(), QStringLiteral("%1 %2").arg(info.size()).arg(
                                          info.lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && !qobject_cast<QMenu*>(widget))
            shown << widget;
    }
    return shown;
}

Look lookAt(MainWindow& w)
{
    settlePaint();
    Look look;
    look.undoIndex = w.undoStack->index();
    look.undoCount = w.undoStack->count();
    look.modified = w.finestra()->modificato();
    look.floors = w.mainHdl.size();
    int elements = 0;
    for (CTipoLucRec* floor : w.mainHdl) {
        elements += floor->childItems().size();
        look.records += floorRecord(floor);
    }
    look.elements = elements;
    look.sheets = w.layoutList.size();
    look.selected = w.scene()->selectedItems().size();
    for (const QAction* action : w.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!action->objectName().isEmpty())
            look.actions.insert(action->objectName(), actionState(action));
    }
    look.window = w.grab().toImage();
    look.view = w.view()->transform();
    look.scroll = QPoint(w.view()->horizontalScrollBar()->value(), w.view()->verticalScrollBar()->value());
    const QCursor cursor = w.view()->viewport()->cursor();
    look.cursor = QStringLiteral("%1 %2 %3")
                      .arg(cursor.shape())
                      .arg(cursor.pixmap().cacheKey())
                      .arg(cursor.bitmap(Qt::ReturnByValue).cacheKey());
    look.sceneMode = int(w.scene()->sceneMode);
    look.paletteKind = w.tipoElementiAttivo();
    look.activeFloor = w.pnAtt;
    look.geometry = w.geometry();
    look.state = w.windowState();
    look.files = filesUnder(TestEnvironment::current()->root());
    look.windows = shownWindows();
    for (const QStackedWidget* stack : w.findChildren<QStackedWidget*>()) {
        if (!stack->objectName().isEmpty())
            look.panels.insert(stack->objectName(),
                               QStringLiteral("%1 %2").arg(stack->isVisible()).arg(stack->currentIndex()));
    }
    for (const QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
        if (button->isCheckable() && !button->objectName().isEmpty())
            look.panels.insert(button->objectName(), QStringLiteral("%1").arg(button->isChecked()));
    }
    for (const QDockWidget* dock : w.findChildren<QDockWidget*>()) {
        if (!dock->objectName().isEmpty())
            look.panels.insert(dock->objectName(), QStringLiteral("%1").arg(dock->isVisible()));
    }
    return look;
}

// The differences a user could see, named; unseen, those that show only
// later (a tool waiting for the mouse, files in the settings folder).
QStringList differences(const Look& before, const Look& after, const QString& entry, QStringList& unseen)
{
    QStringList seen;
    if (before.undoIndex != after.undoIndex || before.undoCount != after.undoCount)
        seen << QStringLiteral("undo history");
    if (before.modified != after.modified)
        seen << QStringLiteral("modified flag");
    if (before.floors != after.floors || before.elements != after.elements || before.records != after.records)
        seen << QStringLiteral("drawing");
    if (before.sheets != after.sheets)
        seen << QStringLiteral("print sheets");
    if (before.selected != after.selected)
        seen << QStringLiteral("selection");
    for (auto it = after.actions.cbegin(); it != after.actions.cend(); ++it) {
        if (before.actions.value(it.key()) != it.value())
            seen << (it.key() == entry ? QStringLiteral("its own state") : QStringLiteral("action ") + it.key());
    }
    if (before.window.size() != after.window.size() || differingPixels(before.window, after.window) > 0)
        seen << QStringLiteral("window pixels");
    if (before.view != after.view || before.scroll != after.scroll)
        seen << QStringLiteral("view");
    if (before.cursor != after.cursor)
        seen << QStringLiteral("cursor");
    if (before.sceneMode != after.sceneMode)
        unseen << QStringLiteral("tool mode");
    if (before.activeFloor != after.activeFloor)
        seen << QStringLiteral("active floor");
    if (before.paletteKind != after.paletteKind)
        seen << QStringLiteral("palette kind %1").arg(after.paletteKind);
    for (auto it = after.panels.cbegin(); it != after.panels.cend(); ++it) {
        if (before.panels.value(it.key()) != it.value())
            seen << QStringLiteral("panel ") + it.key();
    }
    if (before.geometry != after.geometry || before.state != after.state)
        seen << QStringLiteral("window geometry");
    if (before.files != after.files)
        unseen << QStringLiteral("files");
    for (QWidget* shown : after.windows) {
        if (!before.windows.contains(shown))
            seen << QStringLiteral("window ") + QString::fromLatin1(shown->metaObject()->className());
    }
    return seen;
}

// The enabled entries of the shown menus, each once, named by their path.
void collect(const QMenu* menu, const QString& path, QStringList& names, QStringList& paths)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString here = path + QStringLiteral(" > ") + action->text();
        if (action->menu()) {
            if (action->isEnabled())
                collect(action->menu(), here, names, paths);
            continue;
        }
        if (!action->isEnabled() || action->objectName().isEmpty() || names.contains(action->objectName()))
            continue;
        names << action->objectName();
        paths << here;
    }
}

// ctest runs the entries in parts: VELTOCAD_TEST_PARTE="k/n" keeps every
// n-th of them from the k-th; without it, all.
bool inThisPart(int row)
{
    const QList<QByteArray> part = qgetenv("VELTOCAD_TEST_PARTE").split('/');
    bool okK = false, okN = false;
    const int k = part.size() == 2 ? part.at(0).toInt(&okK) : 0;
    const int n = part.size() == 2 ? part.at(1).toInt(&okN) : 1;
    if (!okK || !okN || n < 1)
        return true;
    return row % n == k;
}

} // namespace

class TestMenuAudit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEntryActsOrSaysWhy_data();
    void everyEntryActsOrSaysWhy();
    void lassoModeShowsItsCheck_data();
    void lassoModeShowsItsCheck();

private:
    // The window shown as a new user meets it, in the situation.
    bool prepare(MainWindow& w, Situation situation);
};

void TestMenuAudit::initTestCase()
{
    // A blinking text cursor would change the window between two looks.
    QApplication::setCursorFlashTime(0);
}

bool TestMenuAudit::prepare(MainWindow& w, Situation situation)
{
    if (!showQuietWindow(w))
        return false;
    if (situation == Situation::Selection) {
        QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("toolButton_Muri")), Qt::LeftButton);
        viewDragPath(&w, {QPointF(250, 300), QPointF(450, 300)});
        QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("toolButton_Linea")), Qt::LeftButton);
        viewDragPath(&w, {QPointF(250, 420), QPointF(450, 420)});
        QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);
        w.ui->actionSeleziona_piano_attivo->trigger();
        settlePaint();
        if (w.scene()->selectedItems().size() < 2)
            return false;
        w.finestra()->setModificato(false);
    }
    if (situation == Situation::Room) {
        // Four walls closing a room and its floor slab, all of them selected.
        QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("toolButton_Muri")), Qt::LeftButton);
        const QList<QPointF> corners{QPointF(250, 250), QPointF(550, 250), QPointF(550, 450), QPointF(250, 450)};
        for (int i = 0; i < corners.size(); ++i)
            viewDragPath(&w, {corners.at(i), corners.at((i + 1) % corners.size())});
        QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("toolButton_Poligoni")), Qt::LeftButton);
        for (int i = 0; i + 1 < corners.size(); ++i)
            viewClickAt(&w, corners.at(i));
        viewDoubleClickAt(&w, corners.last());
        QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("toolButton_Freccia")), Qt::LeftButton);
        w.ui->actionSeleziona_piano_attivo->trigger();
        settlePaint();
        if (w.scene()->selectedItems().size() < 5)
            return false;
        w.finestra()->setModificato(false);
    }
    return true;
}

void TestMenuAudit::everyEntryActsOrSaysWhy_data()
{
    QTest::addColumn<int>("situation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    for (Situation situation : {Situation::Empty, Situation::Selection, Situation::Room}) {
        MainWindow w;
        QVERIFY(prepare(w, situation));
        QStringList names;
        QStringList paths;
        for (QAction* title : w.menuBar()->actions()) {
            if (title->menu() && title->isVisible())
                collect(title->menu(), title->menu()->title(), names, paths);
        }
        const char* tag = situation == Situation::Empty       ? "empty"
                          : situation == Situation::Selection ? "selection"
                                                              : "room";
        for (int i = 0; i < names.size(); ++i) {
            if (inThisPart(i))
                QTest::addRow("%s: %s", tag, qPrintable(paths.at(i)))
                    << int(situation) << names.at(i) << paths.at(i);
        }
    }
}

void TestMenuAudit::everyEntryActsOrSaysWhy()
{
    QFETCH(int, situation);
    QFETCH(QString, name);
    QFETCH(QString, path);
    if (const char* reason = notChosen(name))
        QSKIP(reason);

    MainWindow w;
    QVERIFY(prepare(w, Situation(situation)));
    QAction* action = w.findChild<QAction*>(name);
    QVERIFY(action);
    QVERIFY(action->isEnabled());

    const Look before = lookAt(w);
    QStringList messages;
    connect(w.statusBar(), &QStatusBar::messageChanged, this, [&messages](const QString& text) {
        if (!text.isEmpty())
            messages << text;
    });
    bool clipboard = false;
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [&clipboard] { clipboard = true; });
    Browser browser;
    QStringList dialogs;
    QStringList pressed;
    {
        // Every dialog the entry opens, and those that follow it, cancelled.
        ModalWatch watch(
            QDialog::staticMetaObject,
            [&dialogs](QDialog* dialog) {
                dialogs << describeDialog(dialog);
                dialog->reject();
            },
            true);
        action->trigger();
        settlePaint();
        // A menu that stands for a palette button clicks it a moment later.
        for (QAbstractButton* button : w.findChildren<QAbstractButton*>()) {
            if (button->isDown() && button->isVisible()) {
                pressed << button->objectName();
                QSignalSpy clicked(button, &QAbstractButton::clicked);
                QVERIFY(clicked.wait(5000));
            }
        }
        settlePaint();
    }
    const Look after = lookAt(w);
    disconnect(w.statusBar(), nullptr, this, nullptr);
    disconnect(QApplication::clipboard(), nullptr, this, nullptr);
    // Windows it left open go with the test's window.
    for (QWidget* shown : after.windows) {
        if (!before.windows.contains(shown) && shown != &w)
            shown->close();
    }

    QStringList unseen;
    QStringList seen = differences(before, after, name, unseen);
    // A choice already made keeps its check, which the menu shows.
    if (action->isCheckable() && before.actions.value(name) == after.actions.value(name) && action->isChecked())
        seen << QStringLiteral("kept its check");
    if (!dialogs.isEmpty())
        seen << QStringLiteral("dialog ") + dialogs.join(QStringLiteral(", "));
    if (!messages.isEmpty())
        seen << QStringLiteral("status bar \"%1\"").arg(messages.join(QStringLiteral("\", \"")));
    if (clipboard)
        seen << QStringLiteral("clipboard");
    if (!pressed.isEmpty())
        seen << QStringLiteral("palette button ") + pressed.join(QStringLiteral(", "));
    if (!browser.opened.isEmpty())
        seen << QStringLiteral("page opened");
    qInfo("%s: %s (unseen: %s)", qPrintable(path), qPrintable(seen.join(QStringLiteral("; "))),
          qPrintable(unseen.join(QStringLiteral("; "))));
    // A cleared selection, a new cursor or a repaint alone tell nothing: a
    // tool that waits for the mouse says what to do with it.
    QStringList telling = seen;
    for (const char* mute : {"selection", "cursor", "window pixels"})
        telling.removeAll(QLatin1String(mute));
    QVERIFY2(!telling.isEmpty(), qPrintable(QStringLiteral("\"%1\" did nothing and said nothing").arg(path)));
    QVERIFY2(after.undoCount <= before.undoCount || after.records != before.records,
             qPrintable(QStringLiteral("\"%1\" left a step to undo that changes nothing").arg(path)));
    QVERIFY2(before.modified || !after.modified || after.undoCount != before.undoCount
                 || after.records != before.records || after.sheets != before.sheets,
             qPrintable(QStringLiteral("\"%1\" marked the drawing changed with nothing changed").arg(path)));
}

void TestMenuAudit::lassoModeShowsItsCheck_data()
{
    // The entries chosen in turn, and the one checked after the last.
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<bool>("inclusi");
    QTest::newRow("at start") << QStringList() << false;
    QTest::newRow("included") << QStringList{QStringLiteral("actionInclusi")} << true;
    QTest::newRow("crossing again") << QStringList{QStringLiteral("actionIntersecati")} << false;
    QTest::newRow("included twice")
        << QStringList{QStringLiteral("actionInclusi"), QStringLiteral("actionInclusi")} << true;
    QTest::newRow("included, then crossing")
        << QStringList{QStringLiteral("actionInclusi"), QStringLiteral("actionIntersecati")} << false;
}

void TestMenuAudit::lassoModeShowsItsCheck()
{
    QFETCH(QStringList, chosen);
    QFETCH(bool, inclusi);
    MainWindow w;
    QVERIFY(prepare(w, Situation::Empty));
    for (const QString& name : qAsConst(chosen))
        w.findChild<QAction*>(name)->trigger();
    QCOMPARE(w.modoSelezione, inclusi ? kInclusi : kIntersecati);
    // The menu checks the mode the lasso will use, and that one only.
    QVERIFY(w.ui->actionIntersecati->isCheckable());
    QCOMPARE(w.ui->actionInclusi->isChecked(), inclusi);
    QCOMPARE(w.ui->actionIntersecati->isChecked(), !inclusi);

    // The lasso set up from the menu then tells what to trace.
    QSignalSpy shown(w.statusBar(), &QStatusBar::messageChanged);
    w.ui->actionlasso->trigger();
    QCOMPARE(w.selezioneInclusi(), inclusi);
    QCOMPARE(w.selezioneIntersecati(), !inclusi);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(w.statusBar()->currentMessage(),
             inclusi ? QStringLiteral("Traccia col mouse la curva che racchiude gli elementi da selezionare")
                     : QStringLiteral("Traccia col mouse la curva che attraversa gli elementi da selezionare"));
}

VELTOCAD_TEST_MAIN(TestMenuAudit)
#include "tst_menuaudit.moc"
