#pragma once

#include <QObject>

// Event filter of the coordinate fields: Tab cycles within each entry page
// (absolute X, Y, Z; relative dX, dY, dZ; polar length and angle) and
// selects the text of the field it lands on.
class KeyPressTab : public QObject
{
    Q_OBJECT

public:
    explicit KeyPressTab(QObject* parent = nullptr);

    // The field that follows the named one, or an empty name when the
    // name is not one of the coordinate fields.
    static QString successorOf(const QString& fieldName);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
};
