// SPDX-License-Identifier: MIT
#include "dialogprompt.h"

#include "form.h"

#include <QInputDialog>

namespace forms {

// Runs a modal text dialog over the owner and returns the typed text with an accepted flag. A
// cancelled prompt gives an empty text, so only the flag tells it from an empty answer.
PromptReply DialogPrompt::ask(QWidget *owner, const QString &promptText, const QString &title)
{
    QInputDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("prompt"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(promptText);
    // On a projector the prompt grows with its window, also in full screen.
    if (const auto *form = qobject_cast<const Form *>(owner)) {
        QFont font = dialog.font();
        // A font sized in pixels reports a point size of -1, so the unit that is set gets scaled.
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * form->scale().zoom());
        else
            font.setPixelSize(qRound(font.pixelSize() * form->scale().zoom()));
        dialog.setFont(font);
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return {accepted ? dialog.textValue() : QString(), accepted};
}

} // namespace forms
