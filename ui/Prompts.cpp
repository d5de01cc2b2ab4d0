#include "ui/Prompts.h"

#include <QFileDialog>

namespace tq::ui {

QMessageBox::StandardButton DialogPrompts::ShowMessage(QWidget* parent,
                                                       const MessageRequest& request) {
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    if (request.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(request.defaultButton);
    }
    if (!request.informativeText.isEmpty()) {
        box.setInformativeText(request.informativeText);
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

int Prompts::RunDialog(QDialog& dialog) {
    return dialog.exec();
}

QString DialogPrompts::ChooseOpenFile(QWidget* parent, const QString& filter,
                                      const QString& folder) {
    // Only existing files can be picked; QFileDialog never changes the
    // process's current folder, and it offers no read-only box.
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString DialogPrompts::ChooseSaveFile(QWidget* parent, const QString& filter,
                                      const QString& folder) {
    // No default suffix: a name typed without an extension is used as typed.
    // Overwriting an existing file is confirmed by the dialog.
    QFileDialog dialog(parent, QString(), folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

MessageRequest ErrorMessage(const QString& text, const QString& detail) {
    return {QStringLiteral("ERROR"), text,  QMessageBox::Critical, QMessageBox::Ok,
            QMessageBox::Ok,         detail};
}

} // namespace tq::ui
