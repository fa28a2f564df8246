#pragma once

#include <QList>
#include <QObject>

class MainWindow;
class QGraphicsItem;

// The status bar's words for the selection, the list the commands take and
// the element page shown follow the selection after every change and every
// step, also where no click or command classified it: a delete, a cut or an
// undo takes elements out of it, an undo gives an element its old shape.
class SelezioneSeguita : public QObject
{
public:
    // Follows the window's scene and undo stack, which it needs made.
    explicit SelezioneSeguita(MainWindow* window);

    // The main elements verificaSelezione has just classified.
    void classificata(const QList<QGraphicsItem*>& items) { m_classificata = items; }

private:
    // Once, after what is under way: a press, a band or a block ends and
    // classifies on its own.
    void programma(bool passo);
    void segui();

    MainWindow* m_window;
    QList<QGraphicsItem*> m_classificata;
    bool m_programmato = false;
    bool m_passo = false;
};
