/*
 * Walks the shown widget tree of a live main window once per locale and notes the captions that
 * are wider than their room or lie under a named widget. visit() drives the walk and turns the
 * pages of containers, check() compares the figures from captionRoom() and shownRect(), and
 * report() gathers the findings in m_cut. The translators go in before the window is built, and
 * the splitter is set before the walk, since both decide what gets measured. The verdict falls
 * after the whole list is printed, so one run shows the findings together.
 */
#include <functional>
#include <numeric>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBox>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include "mainwindow.h"
#include "myapplication.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Every caption of the main window, in Italian and in English, shows whole
// in the room its widget has on screen, and no other widget lies over it:
// with the panel at its widest, on every page of every stack.

namespace {

constexpr int kPanelWidth = 300;

// The text as drawn: mnemonics out, the widest line.
int textWidth(const QFontMetrics& metrics, QString text)
{
    // A doubled ampersand is parked as \x01 so that removing the mnemonic marks cannot eat it: "A
    // && &B" becomes "A \x01 &B", then "A \x01 B", and is measured as "A & B".
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The room the widget's style leaves for its caption and the caption's
// width; false when the widget shows no caption.
bool captionRoom(const QWidget* w, int& room, int& needed)
{
    // After a false return the out parameters may be unset or only half set, so a caller reads
    // them after true alone.
    const QFontMetrics metrics = w->fontMetrics();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        // A wrapping label breaks its text to the width it gets, so the width of its longest line
        // would say nothing.
        if (label->text().isEmpty() || label->wordWrap())
            return false;
        // The margin counts on both sides, while contentsRect() has already left out the frame. An
        // indent of zero or less takes nothing off.
        room = label->contentsRect().width() - 2 * qMax(label->margin(), 0);
        if (label->indent() > 0)
            room -= label->indent();
        // Measured as a plain string, the tags would count as text. The document lays the markup
        // out instead, with no margin of its own, and the width is rounded up: 80.2 needs 81.
        if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            needed = qCeil(document.idealWidth());
        } else {
            needed = textWidth(metrics, label->text());
        }
        return true;
    }
    auto* button = qobject_cast<const QAbstractButton*>(w);
    if (!button || button->text().isEmpty())
        return false;
    needed = textWidth(metrics, button->text());
    // An icon 16 px wide takes 20 px off the room, a null icon takes none.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    QStyleOptionButton option;
    // initFrom() fills in the rectangle, state and font from the widget but not the caption or
    // icon, so these are set by hand before the style is asked.
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (qobject_cast<const QCheckBox*>(w)) {
        room = w->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, w).width() - icon;
    } else if (qobject_cast<const QRadioButton*>(w)) {
        room = w->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, w).width() - icon;
    } else if (qobject_cast<const QPushButton*>(w)) {
        room = w->style()->subElementRect(QStyle::SE_PushButtonContents, &option, w).width() - icon;
    } else if (auto* tool = qobject_cast<const QToolButton*>(w)) {
        // An icon-only button can still carry a text, which it does not draw. Without an icon the
        // text is drawn after all, so that case is measured.
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return false;
        const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        room = w->width() - 2 * frame;
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            room -= icon;
        if (tool->popupMode() == QToolButton::MenuButtonPopup)
            room -= w->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, w);
    } else {
        room = w->width();
    }
    return true;
}

// Path of object names from the outermost down to w, such as "outer/inner". Unnamed and "qt_"
// widgets are left out, so two unnamed siblings get the same path.
QString where(const QWidget* w)
{
    QStringList chain;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            chain.prepend(p->objectName());
    return chain.join(QLatin1Char('/'));
}

} // namespace

// One object serves both locale rows, so m_cut outlives a row and has to be emptied before each
// walk.
class TestFormTexts : public QObject
{
    Q_OBJECT

    QStringList m_cut;

    // Keeps the lines in the order found and drops repeats, since the walk can reach a widget
    // twice, for example a tool bar inside a widget already visited.
    void report(const QString& line)
    {
        if (!m_cut.contains(line))
            m_cut << line;
    }

    void check(QWidget* w)
    {
        int room = 0;
        int needed = 0;
        if (!captionRoom(w, room, needed))
            return;
        // captionRoom() returns true for labels and abstract buttons alone, which is what makes
        // the second static_cast valid.
        const QString text = qobject_cast<QLabel*>(w) ? static_cast<QLabel*>(w)->text()
                                                      : static_cast<QAbstractButton*>(w)->text();
        if (needed > room)
            report(
                QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(where(w), text).arg(needed).arg(room));
        // Nor may another widget lie over it.
        QWidget* window = w->window();
        // An empty rectangle means that the parents clip the widget away entirely; nothing can
        // cover it then, though its width has been judged above.
        const QRect mine = shownRect(w);
        if (mine.isEmpty())
            return;
        // Ancestors and descendants overlap w by nature and are skipped, as are widgets without a
        // name of the program's own.
        for (QWidget* other : window->findChildren<QWidget*>()) {
            if (other == w || !other->isVisible() || other->isWindow() || w->isAncestorOf(other)
                || other->isAncestorOf(w) || other->objectName().startsWith(QLatin1String("qt_"))
                || other->objectName().isEmpty())
                continue;
            // A shared edge of one pixel is no overlap; it takes at least 2 by 2 pixels.
            const QRect common = shownRect(other) & mine;
            if (common.width() > 1 && common.height() > 1)
                report(QStringLiteral("%1 \"%2\" lies under %3").arg(where(w), text, where(other)));
        }
    }

    // What of w shows: its rectangle in the window, cut by its parents'.
    static QRect shownRect(const QWidget* w)
    {
        // Both sides of a comparison are in window coordinates. A child 100 px wide at x 250 of a
        // 300 px parent shows 50 px.
        const QWidget* window = w->window();
        QRect shown(w->mapTo(window, QPoint()), w->size());
        for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            shown &= QRect(p->mapTo(window, QPoint()), p->size());
        return shown;
    }

    // The shown widgets under w; each page of a stack in turn.
    void visit(QWidget* w)
    {
        if (w->isHidden() || w->objectName().startsWith(QLatin1String("qt_spinbox")))
            return;
        check(w);
        QList<QWidget*> pages;
        // Stays empty for a plain widget, and that emptiness selects the simple walk over the
        // children further down.
        std::function<void(int)> show;
        if (auto* stack = qobject_cast<QStackedWidget*>(w)) {
            for (int i = 0; i < stack->count(); ++i)
                pages << stack->widget(i);
            show = [stack](int i) { stack->setCurrentIndex(i); };
        } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                pages << tabs->widget(i);
            show = [tabs](int i) { tabs->setCurrentIndex(i); };
        } else if (auto* box = qobject_cast<QToolBox*>(w)) {
            for (int i = 0; i < box->count(); ++i)
                pages << box->widget(i);
            show = [box](int i) { box->setCurrentIndex(i); };
        }
        if (show) {
            for (int i = 0; i < pages.size(); ++i) {
                // The page must be current before its visit, because a stack hides the others and
                // visit() turns back at a hidden widget.
                show(i);
                // Layout requests are posted, not run at once; without sending them here the new
                // page would be measured with stale geometry.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                visit(pages.at(i));
            }
            show(0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // The tab bar and box buttons are the container's own.
            for (const QPointer<QWidget>& cw : childWidgets(w)) {
                // The inner stack of a tab widget holds the pages just visited, so it is passed
                // over.
                if (cw && !pages.contains(cw) && !cw->inherits("QStackedWidget") && !cw->isHidden())
                    visit(cw);
            }
            return;
        }
        for (const QPointer<QWidget>& cw : childWidgets(w))
            if (cw && !cw->isWindow())
                visit(cw);
    }

    // The child widgets of w as they are now: showing a page runs the
    // program's own slots, which may add or remove children of w meanwhile.
    static QList<QPointer<QWidget>> childWidgets(const QWidget* w)
    {
        // A guarded pointer turns null when its widget is deleted, so the callers test each one
        // before use.
        QList<QPointer<QWidget>> found;
        const QObjectList children = w->children();
        for (QObject* child : children)
            if (auto* cw = qobject_cast<QWidget*>(child))
                found << cw;
        return found;
    }

private slots:
    void captionsFit_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("italiano") << QStringLiteral("it_IT");
        QTest::newRow("english") << QStringLiteral("en_US");
    }

    void captionsFit()
    {
        QFETCH(QString, locale);
        QTranslator toolkit;
        QTranslator own;
        const QString catalogue = MyApplication::installTranslation(toolkit, own, QLocale(locale));
        // Runs on an early return from a failed check too, so the next row does not inherit these
        // translators; the window, declared later, is gone by then.
        const auto remove = qScopeGuard([&] {
            QCoreApplication::removeTranslator(&own);
            QCoreApplication::removeTranslator(&toolkit);
        });
        if (locale.startsWith(QLatin1String("en")))
            QCOMPARE(catalogue, QStringLiteral("VeltoCad_EN"));

        MainWindow w;
        w.resize(1600, 1000);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The panel at its widest.
        QSplitter* splitter = w.ui->splitter;
        QList<int> sizes = splitter->sizes();
        const int panel = splitter->indexOf(w.ui->parametri);
        QVERIFY(panel >= 0);
        const int total = std::accumulate(sizes.cbegin(), sizes.cend(), 0);
        // The other panes share the rest evenly: a total of 1500 with three panes gives 600, 300
        // and 600. With a single pane the division by zero is not reached.
        for (int i = 0; i < sizes.size(); ++i)
            sizes[i] = i == panel ? kPanelWidth : (total - kPanelWidth) / (sizes.size() - 1);
        splitter->setSizes(sizes);
        QCoreApplication::processEvents();
        // The splitter may bend the requested sizes to the limits of its panes, so the width is
        // confirmed before anything is measured.
        QCOMPARE(w.ui->parametri->width(), kPanelWidth);

        m_cut.clear();
        visit(w.centralWidget());
        // Docks and tool bars of the main window lie outside the central widget and need walks of
        // their own.
        for (QDockWidget* dock : w.findChildren<QDockWidget*>())
            if (dock->isVisible())
                visit(dock);
        for (QToolBar* bar : w.findChildren<QToolBar*>())
            if (bar->isVisible())
                visit(bar);
        for (const QString& line : qAsConst(m_cut))
            qWarning().noquote() << line;
        QVERIFY2(m_cut.isEmpty(), qPrintable(QStringLiteral("%1 captions cut or covered").arg(m_cut.size())));
    }
};

VELTOCAD_TEST_MAIN(TestFormTexts)
#include "tst_form_texts.moc"
