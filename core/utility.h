#ifndef UTILITY_H
#define UTILITY_H

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

class QComboBox;

// The program's toolbox: static helpers only. It is a QObject solely so that
// its user texts are translated in the context "utility"; never instantiate it.
class utility : public QObject
{
    Q_OBJECT

public:
    utility() = delete;

    // Messages
    static void alertMessage(const QString& message);
    static bool alertUndoRedo(const QString& informative = QString());

    // Files and folders
    static bool fileExists(const QString& path);
    static bool directoryExists(const QString& path);
    static QString createNewFilePath(const QString& referenceFile, const QString& newFileName);
    static QString getResoucesFolderMac();
    static void addPreferredUrl(QList<QUrl>& sidebarUrls, const QString& filePath);
    static QString extractBeforeLastDot(const QString& path);

    // Text
    static void FormattaStringa(int width, QString& text, bool leftAligned);
    static void TroncaStringa(QString& text, int maxChars);
    static QString removeSpecialCharacters(const QString& text);
    static QString extractStringBetween(const QString& text, QChar start, QChar end);

    // Platform and widgets
    static bool isRunningWithRosetta();
    static void setComboBoxItemEnabled(QComboBox* comboBox, int row, bool enabled);
    static unsigned getProcessIdsByProcessName(const char* name, QStringList& out);

    // Numbers
    static int minutiToMillisecondi(int minutes);
    static int millisecondiToMinuti(int milliseconds);
    static bool myFuzzyCompare(double a, double b, double precision = 1e-6);
    static bool myFuzziComparePointF(const QPointF& a, const QPointF& b);
    static void OrdinaVettoreDbl(QVector<double>& values, int count);
    static void QuickSortDbl(QVector<double>& values, int first, int last);
};

#endif // UTILITY_H
