#pragma once

#include <QGraphicsItem>

// Switches an item's geometry-change notification off for the lifetime of
// the guard, and back to what it was afterwards.
class NoGeometrySignals
{
public:
    explicit NoGeometrySignals(QGraphicsItem* item)
        : m_item(item)
        , m_was(item->flags() & QGraphicsItem::ItemSendsGeometryChanges)
    {
        m_item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    }
    ~NoGeometrySignals() { m_item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, m_was); }
    NoGeometrySignals(const NoGeometrySignals&) = delete;
    NoGeometrySignals& operator=(const NoGeometrySignals&) = delete;

private:
    QGraphicsItem* m_item;
    bool m_was;
};
