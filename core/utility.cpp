#include "utility.h"

#include "core/messagehook.h"
#include "platform/cputranslation.h"
#include "platform/installpaths.h"
#include "platform/processlist.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTableWidget>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {
// Widest padding a report column ever gets.
const QString& blanks46()
{
    static const QString blanks(46, QLatin1Char(' '));
    return blanks;
}

constexpr int kSidebarRecentPos = 8;
constexpr int kSidebarMaxEntries = 13;

// Hoare quicksort around the middle element, on 0-based positions lo..hi.
// The shorter part is recursed into and the longer one looped on, so the
// stack stays shallow; inputs that keep splitting badly (organ pipes and the
// like would go quadratic) finish with a heap sort once the depth budget is
// spent.
void quickSortRange(double* v, int lo, int hi, int depthBudget)
{
    while (lo < hi) {
        if (depthBudget-- <= 0) {
            std::make_heap(v + lo, v + hi + 1);
            std::sort_heap(v + lo, v + hi + 1);
            return;
        }
        const double pivot = v[lo + (hi - lo) / 2];
        int left = lo;
        int right = hi;
        while (left <= right) {
            while (v[left] < pivot)
                ++left;
            while (pivot < v[right])
                --right;
            if (left <= right) {
                std::swap(v[left], v[right]);
                ++left;
                --right;
            }
        }
        if (right - lo < hi - left) {
            if (lo < right)
                quickSortRange(v, lo, right, depthBudget);
            lo = left;
        } else {
            if (left < hi)
                quickSortRange(v, left, hi, depthBudget);
            hi = right;
        }
    }
}
} // namespace

// ---------------------------------------------------------------- messages

void utility::riapriCella(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return;
    const QSignalBlocker blocker(table);
    table->setCurrentCell(row, column, QItemSelectionModel::SelectCurrent);
    table->editItem(item);
}

void utility::alertMessage(const QString& message)
{
    MessageHook::show({message, QString(), MessageHook::Kind::Notice});
}

bool utility::alertUndoRedo(const QString& informative)
{
    return MessageHook::ask({tr("L'operazione non è annullabile. Proseguo?"), informative});
}

// ---------------------------------------------------------- files, folders

bool utility::fileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool utility::directoryExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isDir();
}

QString utility::createNewFilePath(const QString& referenceFile, const QString& newFileName)
{
    return QFileInfo(referenceFile).absoluteDir().filePath(newFileName);
}

QString utility::getResoucesFolderMac()
{
    return InstallPaths::dataDir();
}

void utility::addPreferredUrl(QList<QUrl>& sidebarUrls, const QString& filePath)
{
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(filePath).absolutePath());
    if (sidebarUrls.contains(folder))
        return;
    if (sidebarUrls.size() < kSidebarRecentPos)
        sidebarUrls.append(folder);
    else
        sidebarUrls.insert(kSidebarRecentPos, folder);
    if (sidebarUrls.size() > kSidebarMaxEntries)
        sidebarUrls.removeLast();
}

QString utility::extractBeforeLastDot(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.left(dot);
}

// -------------------------------------------------------------------- text

void utility::FormattaStringa(int width, QString& text, bool leftAligned)
{
    // QString::left/right give the whole text for a negative count.
    width = std::max(width, 0);
    if (leftAligned)
        text = QString(text + blanks46()).left(width);
    else
        text = QString(blanks46() + text).right(width);
}

void utility::TroncaStringa(QString& text, int maxChars)
{
    maxChars = std::max(maxChars, 0);
    if (text.size() > maxChars)
        text = text.left(std::max(maxChars - 1, 0)) + QLatin1Char('.');
    FormattaStringa(maxChars + 1, text, true);
}

QString utility::removeSpecialCharacters(const QString& text)
{
    QString out(text);
    QChar* c = out.data();
    const int n = out.size();
    for (int i = 0; i < n; ++i) {
        const ushort u = c[i].unicode();
        if (u < 128) {
            const bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
            if (!keep)
                c[i] = QLatin1Char('_');
            continue;
        }
        // A letter outside the basic plane keeps both of its halves.
        if (c[i].isHighSurrogate() && i + 1 < n && c[i + 1].isLowSurrogate()) {
            const uint ucs4 = QChar::surrogateToUcs4(c[i], c[i + 1]);
            if (QChar::isLetter(ucs4) || QChar::isNumber(ucs4)) {
                ++i;
                continue;
            }
            c[i] = c[i + 1] = QLatin1Char('_');
            ++i;
            continue;
        }
        if (!c[i].isLetter() && !c[i].isNumber())
            c[i] = QLatin1Char('_');
    }
    return out;
}

QString utility::extractStringBetween(const QString& text, QChar start, QChar end)
{
    const int from = text.indexOf(start);
    if (from < 0)
        return QString();
    const int to = text.indexOf(end, from + 1);
    if (to < 0)
        return QString();
    return text.mid(from + 1, to - from - 1);
}

// ------------------------------------------------------ platform, widgets

bool utility::isRunningWithRosetta()
{
    return CpuTranslation::isTranslated();
}

void utility::setComboBoxItemEnabled(QComboBox* comboBox, int row, bool enabled)
{
    if (!comboBox)
        return;
    auto* model = qobject_cast<QStandardItemModel*>(comboBox->model());
    if (!model)
        return;
    if (QStandardItem* item = model->item(row, comboBox->modelColumn()))
        item->setEnabled(enabled);
}

unsigned utility::getProcessIdsByProcessName(const char* name, QStringList& out)
{
    out.clear();
    if (!name || !*name)
        return 0;
    const QVector<qint64> ids = ProcessList::idsByName(QString::fromLocal8Bit(name));
    out.reserve(ids.size());
    for (qint64 id : ids)
        out.append(QString::number(id));
    return unsigned(out.size());
}

// ----------------------------------------------------------------- numbers

int utility::minutiToMillisecondi(int minutes)
{
    // Saturate instead of wrapping into a negative timer interval.
    const qint64 ms = qint64(minutes) * 60000;
    return int(std::clamp<qint64>(ms, INT_MIN, INT_MAX));
}

int utility::millisecondiToMinuti(int milliseconds)
{
    return milliseconds / 60000;
}

bool utility::myFuzzyCompare(double a, double b, double precision)
{
    return std::abs(a - b) < precision;
}

bool utility::myFuzziComparePointF(const QPointF& a, const QPointF& b)
{
    return std::abs(a.x() - b.x()) < 1e-6 && std::abs(a.y() - b.y()) < 1e-6;
}

void utility::OrdinaVettoreDbl(QVector<double>& values, int count)
{
    count = std::min(count, values.size());
    if (count < 1)
        return;
    QuickSortDbl(values, 1, count);
}

void utility::QuickSortDbl(QVector<double>& values, int first, int last)
{
    // Positions are 1-based; a range reaching outside the vector is clamped.
    first = std::max(first, 1);
    last = std::min(last, values.size());
    if (first >= last)
        return;
    int depth = 0;
    for (int n = last - first + 1; n > 1; n >>= 1)
        depth += 2;
    quickSortRange(values.data(), first - 1, last - 1, depth);
}
