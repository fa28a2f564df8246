#include "defaultpathlist.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include "platform/installpaths.h"

QVector<QString> loadListdefaultPath(const QString& fileName)
{
    QVector<QString> list;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd())
        list.append(in.readLine());
    return list;
}

bool saveListdefaultPath(const QString& fileName, const QVector<QString>& list)
{
    // Written aside and renamed, so an interrupted write keeps the old list.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qDebug() << "cannot write" << fileName << file.errorString();
        return false;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (const QString& line : list)
        out << line << '\n';
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        qDebug() << "cannot write" << fileName << file.errorString();
        return false;
    }
    return true;
}

QString getConfigPath()
{
    return InstallPaths::linkUpdateFile();
}
