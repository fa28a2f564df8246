#include "filedialoganswer.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>

FileDialogAnswer::FileDialogAnswer(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
    , m_watch(QFileDialog::staticMetaObject, [this](QDialog* box) { answer(static_cast<QFileDialog*>(box)); })
{
}

FileDialogAnswer::FileDialogAnswer(const QStringList& paths, QObject* parent)
    : FileDialogAnswer(paths.value(0), parent)
{
    m_paths = paths;
}

void FileDialogAnswer::answer(QFileDialog* box)
{
    dialog = box;
    title = box->windowTitle();
    directory = box->directory().absolutePath();
    proposed = box->selectedFiles().value(0);
    auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    nameField = name ? name->text() : QString();
    filters = box->nameFilters();
    fileMode = box->fileMode();
    acceptMode = box->acceptMode();
    defaultSuffix = box->defaultSuffix();
    parented = box->parentWidget() != nullptr;
    if (m_path.isEmpty()) {
        box->reject();
        return;
    }
    if (!name) {
        m_watch.fail(QStringLiteral("%1 has no name field to answer").arg(describeDialog(box)));
        box->reject();
        return;
    }

    const QFileInfo target(m_path);
    box->setDirectory(target.absolutePath());
    // A selection left from the start (the proposed file, a folder) would
    // win over the name field.
    if (auto* list = box->findChild<QAbstractItemView*>(QStringLiteral("listView")))
        list->selectionModel()->clearSelection();
    if (m_paths.size() > 1) {
        // The name field takes several names in quotes.
        QStringList names, wanted;
        for (const QString& path : qAsConst(m_paths)) {
            names << QLatin1Char('"') + QFileInfo(path).fileName() + QLatin1Char('"');
            wanted << QFileInfo(path).absoluteFilePath();
        }
        name->setText(names.join(QLatin1Char(' ')));
        QStringList answered;
        for (const QString& file : box->selectedFiles())
            answered << QFileInfo(file).absoluteFilePath();
        if (answered != wanted) {
            m_watch.fail(QStringLiteral("%1 would answer \"%2\" instead of \"%3\"")
                             .arg(describeDialog(box), answered.join(QLatin1Char(';')), wanted.join(QLatin1Char(';'))));
            box->reject();
            return;
        }
        static_cast<QDialog*>(box)->accept();
        return;
    }
    name->setText(target.fileName());

    QString wanted = target.absoluteFilePath();
    if (box->acceptMode() == QFileDialog::AcceptSave && !box->defaultSuffix().isEmpty()
        && !wanted.contains(QLatin1Char('.')))
        wanted += QLatin1Char('.') + box->defaultSuffix();
    const QString answered = QFileInfo(box->selectedFiles().value(0)).absoluteFilePath();
    if (box->selectedFiles().size() != 1 || answered != wanted) {
        m_watch.fail(QStringLiteral("%1 would answer \"%2\" instead of \"%3\"")
                         .arg(describeDialog(box), box->selectedFiles().join(QLatin1Char(';')), wanted));
        box->reject();
        return;
    }
    static_cast<QDialog*>(box)->accept();
}
