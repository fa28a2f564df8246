#include "modalwatch.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

ModalWatch::ModalWatch(const QMetaObject& kind, Answer answer, bool every, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_answer(std::move(answer))
    , m_every(every)
{
    qApp->installEventFilter(this);
}

ModalWatch::~ModalWatch()
{
    qApp->removeEventFilter(this);
}

bool ModalWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || !dialog->isModal())
        return false;
    const QPointer<QDialog> guard(dialog);
    if (m_answering && dialog != m_answering) {
        // Asked from inside the answer (an overwrite question, a "file not
        // found"): nobody expects it.
        const QString during = describeDialog(m_answering);
        QTimer::singleShot(0, this, [this, guard, during] { refuse(guard, during); });
        return false;
    }
    if (!m_armed || !m_kind.cast(dialog))
        return false;
    ++m_shown;
    m_armed = m_every;
    // Shown from exec(): the timer's first chance is the dialog's own loop.
    QTimer::singleShot(0, this, [this, guard] { answer(guard); });
    return false;
}

void ModalWatch::answer(QPointer<QDialog> dialog)
{
    if (!dialog || !dialog->isVisible())
        return;
    m_answering = dialog;
    m_pending.clear();
    m_answer(dialog);
    m_answering = nullptr;
    if (dialog && dialog->isVisible()) {
        m_pending << QStringLiteral("%1 is still open after it was answered").arg(describeDialog(dialog));
        dialog->reject();
    }
    const QStringList messages = m_pending;
    m_pending.clear();
    if (!messages.isEmpty())
        report(messages);
}

void ModalWatch::refuse(QPointer<QDialog> dialog, const QString& during)
{
    if (!dialog || !dialog->isVisible())
        return;
    fail(QStringLiteral("%1 came up while answering %2").arg(describeDialog(dialog), during));
    dialog->reject();
}

void ModalWatch::fail(const QString& message)
{
    if (m_answering)
        m_pending << message;
    else
        report({message});
}

void ModalWatch::report(const QStringList& messages)
{
    m_failures << messages;
    const QByteArray text = messages.join(QStringLiteral("; ")).toLocal8Bit();
    QTest::qVerify(false, "the dialog was answered as asked", text.constData(), __FILE__, __LINE__);
}

QString describeDialog(const QDialog* dialog)
{
    if (!dialog)
        return QStringLiteral("a dialog that is gone");
    QString text = QStringLiteral("%1 \"%2\"")
                       .arg(QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle());
    if (auto* box = qobject_cast<const QMessageBox*>(dialog))
        text += QStringLiteral(" saying \"%1\"").arg(box->text());
    if (auto* files = qobject_cast<const QFileDialog*>(dialog)) {
        const auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        text += QStringLiteral(" in folder \"%1\" with name field \"%2\"")
                    .arg(files->directory().absolutePath(), name ? name->text() : QString());
    }
    return text;
}
