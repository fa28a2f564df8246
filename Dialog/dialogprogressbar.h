#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DialogProgressBar;
}

// The progress of a long import: the file being read, the points read and
// kept, and the time left. The two functions below fill it.
class DialogProgressBar : public QDialog
{
    Q_OBJECT

public:
    explicit DialogProgressBar(QWidget* parent);
    ~DialogProgressBar() override;

    // The time left as a time of day, from what was read in elapsed
    // milliseconds; empty when it cannot be told or is a day or more.
    static QString tempoRimasto(qint64 elapsed, qint64 read, qint64 total);

    Ui::DialogProgressBar* ui;
};

// Ready for one file of a selection (fileIndex from 0).
void initProgressBarDialog(DialogProgressBar* dialog, qint64 total, const QString& fileName, int fileIndex,
                           int fileCount, qint64 inserted);
// After each line or point; shown once every step of them. startTime is
// in milliseconds since midnight.
void updateProgressBarDialog(DialogProgressBar* dialog, qint64 read, qint64 total, int startTime, qint64 inserted,
                             qint64 step);
// The bar busy, with no end, and the status line saying status (kept when
// empty); shown at once.
void statoProgressBarDialog(DialogProgressBar* dialog, const QString& status);
