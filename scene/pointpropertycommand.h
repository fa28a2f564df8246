#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QUndoCommand>
#include <QVector>

class MainWindow;
class MyPuntoGraphicItem;

// One property of the selected 3D points, or of the window's default point
// when none is selected, as one undo step.
template <typename T>
class PointPropertyCommand : public QUndoCommand
{
public:
    using Getter = T (MyPuntoGraphicItem::*)() const;
    using Setter = void (MyPuntoGraphicItem::*)(T);

    void undo() override { apply(false); }
    void redo() override { apply(true); }
    bool mergeWith(const QUndoCommand*) override { return false; }

protected:
    PointPropertyCommand(T value, MainWindow* window, Getter get, Setter set, const QString& text);

private:
    void apply(bool newValue);

    MainWindow* win = nullptr;
    Setter m_set;
    // A point freed meanwhile is skipped, never touched.
    QList<QPointer<MyPuntoGraphicItem>> m_points;
    QVector<T> m_oldValues;
    T myValue;
    T defaultValue;
};

extern template class PointPropertyCommand<qreal>;
extern template class PointPropertyCommand<bool>;
