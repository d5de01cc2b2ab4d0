/*
 * Shows message boxes and file dialogs with Qt's own widgets, and builds the request for an error
 * box. A caller fills a MessageRequest, or has ErrorMessage do so, and ShowMessage turns it into a
 * modal QMessageBox whose answer comes back as a standard button. The fixed English texts are
 * looked up in one table, so that a translation can add an explaining line while the text itself
 * stays the same.
 */
#include "ui/Prompts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>

namespace tq::ui {

namespace {

// Laid out as QT_TRANSLATE_NOOP3 expands: a braced pair of source text and comment, in this order.
struct FixedText {
    const char* source;
    const char* comment;
};

// Has to equal the context written in the table's macros: translate looks up context, source and
// comment together, and a mismatch would find no translation and leave the explanations empty.
constexpr const char* kFixedTextContext = "FixedText";

// The source of each explanation is the fixed text itself: its translation
// is the line that explains it.
constexpr FixedText kFixedTexts[] = {
    QT_TRANSLATE_NOOP3("FixedText", "Communication Error", "explanation below the fixed text"),
    QT_TRANSLATE_NOOP3("FixedText", "COM Port Error", "explanation below the fixed text"),
    QT_TRANSLATE_NOOP3("FixedText", "Data Error", "explanation below the fixed text"),
    QT_TRANSLATE_NOOP3("FixedText", "File Open Error", "explanation below the fixed text"),
    QT_TRANSLATE_NOOP3("FixedText", "Verify Error", "explanation below the fixed text"),
    QT_TRANSLATE_NOOP3("FixedText", "Save changes to settings?",
                       "explanation below the fixed text"),
};

} // namespace

QString FixedTextExplanation(const QString& fixedText) {
    for (const FixedText& entry : kFixedTexts) {
        if (fixedText == QLatin1String(entry.source)) {
            const QString explained =
                QCoreApplication::translate(kFixedTextContext, entry.source, entry.comment);
            // translate returns the source itself when it finds no translation, so an unchanged
            // result means there is nothing to add.
            return explained == fixedText ? QString() : explained;
        }
    }
    return {};
}

QMessageBox::StandardButton DialogPrompts::ShowMessage(QWidget* parent,
                                                       const MessageRequest& request) {
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    if (request.defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(request.defaultButton);
    }
    if (!request.informativeText.isEmpty()) {
        box.setInformativeText(request.informativeText);
    }
    for (const auto& [button, text] : request.buttonTexts) {
        // button returns null for a standard button the box does not have, so a caption without
        // its button is passed over.
        if (QAbstractButton* shown = box.button(button)) {
            shown->setText(text);
        }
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
    QStringList lines;
    // Empty parts are dropped, so no blank line appears. For "Data Error" in English without a
    // detail nothing is left, and ShowMessage then adds no line below the text.
    for (const QString& line : {detail, FixedTextExplanation(text)}) {
        if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    // The values follow the field order of MessageRequest; buttonTexts keeps its empty default.
    return {QStringLiteral("ERROR"), text,
            QMessageBox::Critical,   QMessageBox::Ok,
            QMessageBox::Ok,         lines.join(QLatin1Char('\n'))};
}

} // namespace tq::ui
