/*
 * Shows what is sent through MessageHook as modal message boxes. install() registers showBox and
 * askBox as the hook's two handlers, and each builds its box on the stack and blocks in exec()
 * until the user closes it.
 */
#include "messageboxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "core/messagehook.h"

namespace {

void showBox(const MessageHook::Message& message)
{
    QMessageBox box;
    box.setWindowTitle(message.title.isEmpty() ? QCoreApplication::applicationName() : message.title);
    box.setText(message.text);
    // Only a field error shows its informative text and a Cancel button; the other kinds get the
    // OK button Qt adds when none is set.
    if (message.kind == MessageHook::Kind::FieldError) {
        box.setInformativeText(message.informative);
        box.setStandardButtons(QMessageBox::Cancel);
    }
    box.exec();
}

// Yes and no, no being what Enter and Escape give.
bool askBox(const MessageHook::Message& question)
{
    QMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(QMessageBox::Warning);
    box.setText(question.text);
    box.setInformativeText(question.informative);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void MessageBoxes::install()
{
    MessageHook::setShow(showBox);
    MessageHook::setAsk(askBox);
}
