#include "dialogprompt.h"

#include <QInputDialog>

namespace forms {

PromptReply DialogPrompt::ask(QWidget *owner, const QString &promptText, const QString &title)
{
    QInputDialog dialog(owner);
    dialog.setObjectName(QStringLiteral("prompt"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(title);
    dialog.setLabelText(promptText);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return {accepted ? dialog.textValue() : QString(), accepted};
}

} // namespace forms
