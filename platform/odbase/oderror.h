#pragma once

#include <QString>
#include <exception>

// Result codes of the drawing and IFC kits.
enum OdResult {
    eOk = 0,
    eNullPtr = 1,
    eAlreadyActive = 2,
    eFileAccessErr = 3,
    eCantOpenFile = 4,
    eEndOfFile = 5,
    eBadDxfSequence = 6,
    eInvalidGroupCode = 7,
    eInvalidInput = 8,
    eInvalidIndex = 9,
    eNotThatKindOfClass = 10,
    eNullObjectId = 11,
    eWasErased = 12,
    eUnsupportedVersion = 13,
    // The IFC kit's composition: the user closed it, it stopped with the
    // shells made so far, or it gave none at all.
    eUserBreak = 55,
    eIfcCompositionIncomplete = 416,
    eIfcCompositionFailed = 417
};

// What the kits throw when they cannot do what they were asked; the
// host catches it at the kit's entry points.
class OdError : public std::exception
{
public:
    OdError(OdResult code, const QString& description);
    explicit OdError(OdResult code);

    OdResult code() const noexcept { return m_code; }
    QString description() const { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    OdResult m_code;
    QString m_description;
    QByteArray m_what;
};
