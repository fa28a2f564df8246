/*
 * Hands ModalWatch a function that sets the preview dialog's check box and then clicks the named
 * button, in that order because the button may close the dialog.
 */
#include "previewanswer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "Dialog/dialogobjpreview.h"

PreviewAnswer::PreviewAnswer(const QString& button, bool transparent, QObject* parent)
    : QObject(parent)
    , m_button(button)
    , m_transparent(transparent)
    , m_watch(DialogObjPreview::staticMetaObject, [this](QDialog* dialog) {
        auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("checkBox_isBackgroundTransparent"));
        // Aimed at the left edge because a check box wider than its label ignores clicks on the
        // empty part beyond it.
        if (box && box->isChecked() != m_transparent)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(4, box->height() / 2));
        if (auto* push = dialog->findChild<QPushButton*>(m_button))
            QTest::mouseClick(push, Qt::LeftButton);
    })
{
}
