#pragma once

#include <memory>
#include <vector>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QList>
#include <QPointF>
#include <QSignalBlocker>
#include <QString>

class CTipiElementi;
class CTipoMateriale;
class Documento;
class MainWindow;
class MyFormatter;
class QColor;
class QComboBox;
class QLabel;
class QTransform;
class QWidget;

namespace Ui {
class MainWindow;
}

// What the element pages of the panel fill in the same way.
class CampiPannello
{
public:
    // Keeps the widgets from signalling while a page is filled.
    class Blocco
    {
    public:
        explicit Blocco(const QList<QWidget*>& widgets);

    private:
        std::vector<std::unique_ptr<QSignalBlocker>> m_blockers;
    };

    // The opening of a page's filling: the window and its form, with the
    // page's widgets (widgetPagina) kept from signalling while it lives;
    // false for a document that is no window with a scene, which has no
    // page to fill.
    class Pagina
    {
    public:
        Pagina(Documento* documento, int pannello);
        explicit operator bool() const { return win != nullptr; }

        MainWindow* win = nullptr;
        Ui::MainWindow* ui = nullptr;

    private:
        std::unique_ptr<Blocco> m_blocco;
    };

    // The widgets of page pannello that would start an edit if they
    // signalled while the page only shows values; none for a page that
    // quiets its widgets itself.
    static QList<QWidget*> widgetPagina(Ui::MainWindow* ui, int pannello);

    // The material's row in the material combos (row 0: none).
    static int rigaMateriale(const MainWindow* win, const CTipoMateriale* material);

    // Enables the measuring kinds the element takes; the last one is named
    // after what the element measures there.
    static void abilitaComputazione(QComboBox* combo, bool (*abilitato)(int), const QString& ultimo);

    // Code, IFC class, measuring kind, print visibility, category and set.
    static void campiComuni(Ui::MainWindow* ui, const CTipiElementi* element);
    // The IFC class in its field and, when the list names it, in the list;
    // a class the list lacks leaves the list blank.
    static void classeIfc(Ui::MainWindow* ui, const QString& classe);

    // The absolute position fields (y grows upwards there).
    static void coordinate(MainWindow* win, const QPointF& pos, double z);

    // The widgets every element page shares: transparency, turn, position,
    // code, IFC class, print visibility, category and set.
    static QList<QWidget*> widgetComuni(Ui::MainWindow* ui);
    // The pen and fill widgets of the shapes: colour, area colour, line
    // type, thickness and fill.
    static QList<QWidget*> widgetStile(Ui::MainWindow* ui);

    // The selection label of a page that shows one element: the selected
    // one, or (predefinito) the default element, whose material the
    // material list then shows.
    static void elementoMostrato(MainWindow* win, QLabel* label, bool predefinito,
                                 const CTipoMateriale* material);
    // The pen and area colours in their buttons, each checked against the
    // favourite colours.
    static void colori(MainWindow* win, const QColor& linea, const QColor& area);

    // Transparency and turn as a selection of several elements shows them.
    static void aspettoNeutro(Ui::MainWindow* ui, MyFormatter* angle);

    // The turn of transform in the angle field and, in whole degrees, on
    // the dial.
    static void rotazione(Ui::MainWindow* ui, MyFormatter* angle, const QTransform& transform);

    // The selected items of kind T: how many (counting stops at two) and
    // the first of them.
    template <class T>
    static T* primoSelezionato(const QGraphicsScene* scene, int& count)
    {
        count = 0;
        T* found = nullptr;
        const QList<QGraphicsItem*> selected = scene->selectedItems();
        for (QGraphicsItem* item : selected) {
            T* t = qgraphicsitem_cast<T*>(item);
            if (!t)
                continue;
            if (++count == 1)
                found = t;
            else
                break;
        }
        return found;
    }
};
