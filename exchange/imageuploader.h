#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;

// Sends a picture with a description to an address and logs the answer
// when it comes; the call does not wait.
class ImageUploader : public QObject
{
    Q_OBJECT

public:
    explicit ImageUploader(QObject* parent = nullptr);

    // url: https, or http to a loopback address; anything else is refused.
    void uploadImage(const QString& filePath, const QString& url);

private:
    QNetworkAccessManager* m_rete = nullptr;
};
