#pragma once

#include <QByteArray>
#include <QUuid>

// A GlobalId: the 22-character IFC base-64 form of 128 bits.
class OdIfcGUID
{
public:
    OdIfcGUID() = default;
    explicit OdIfcGUID(const QUuid& uuid);

    // A new random one.
    static OdIfcGUID generate();
    // True for 22 characters of the IFC alphabet whose first holds only
    // the two top bits (0 to 3).
    static bool isValid(const QByteArray& text);

    const QByteArray& toString() const { return m_text; }
    bool isNull() const { return m_text.isEmpty(); }

private:
    QByteArray m_text;
};
