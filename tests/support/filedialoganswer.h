#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "modalwatch.h"

// Answers the next modal file dialog with path, or cancels it when path is
// empty, and remembers how the dialog looked when it came up.
//
// The answer goes to the folder of path, writes the file name into the name
// field (QFileDialog::selectFile leaves a focused name field alone) and
// accepts; a dialog that would answer anything else than path, or that stays
// open, fails the test.
class FileDialogAnswer : public QObject
{
    Q_OBJECT

public:
    explicit FileDialogAnswer(const QString& path, QObject* parent = nullptr);
    // Several files of one folder, chosen together in this order.
    explicit FileDialogAnswer(const QStringList& paths, QObject* parent = nullptr);

    bool seen() const { return m_watch.shown() > 0; }
    QStringList failures() const { return m_watch.failures(); }

    QString title;
    QString directory; // absolute path of the folder it started in
    QString proposed;  // its first selected file when it came up
    QString nameField; // its name field when it came up
    QStringList filters;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    QString defaultSuffix;
    bool parented = false; // it had a parent widget
    QPointer<QFileDialog> dialog;

    // The answer itself, also for a dialog that is already up.
    void answer(QFileDialog* box);

private:
    QString m_path;
    QStringList m_paths;
    ModalWatch m_watch;
};
