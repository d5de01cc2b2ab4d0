// Message boxes and file dialogs behind one small interface, so that the
// window's commands can be driven by tests that answer them.
#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

class QDialog;
class QWidget;

namespace tq::ui {

struct MessageRequest {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString informativeText = {}; // a line under the text, when not empty
    // Captions that replace the standard ones, for answers that are commands
    // ("Write ALL"); the button pressed is still told by its standard value.
    std::vector<std::pair<QMessageBox::StandardButton, QString>> buttonTexts = {};
};

// What Edit > Find looks for: a channel name, or a frequency in MHz.
struct FindQuery {
    QString text;
    bool byFrequency = false;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Returns the button the user pressed.
    virtual QMessageBox::StandardButton ShowMessage(QWidget* parent,
                                                    const MessageRequest& request) = 0;
    // The chosen path, or an empty string when the user cancelled. The
    // dialog starts in folder when it is given.
    virtual QString ChooseOpenFile(QWidget* parent, const QString& filter,
                                   const QString& folder = QString()) = 0;
    virtual QString ChooseSaveFile(QWidget* parent, const QString& filter,
                                   const QString& folder = QString()) = 0;
    // Runs one of the program's own modal dialogs; its result (Accepted or
    // Rejected). Tests answer it from the dialog's own controls.
    virtual int RunDialog(QDialog& dialog);
    // The Find box, filled with last; nothing when the user cancelled.
    virtual std::optional<FindQuery> AskFind(QWidget* parent, const FindQuery& last);
};

// The real boxes and dialogs.
class DialogPrompts final : public Prompts {
public:
    QMessageBox::StandardButton ShowMessage(QWidget* parent,
                                            const MessageRequest& request) override;
    QString ChooseOpenFile(QWidget* parent, const QString& filter, const QString& folder) override;
    QString ChooseSaveFile(QWidget* parent, const QString& filter, const QString& folder) override;
    std::optional<FindQuery> AskFind(QWidget* parent, const FindQuery& last) override;
};

// "Data Error", "File Open Error" and the radio failures all look alike;
// detail, when given, is the line under the text (what went wrong and where),
// followed by the explanation of the text in the language of the run.
MessageRequest ErrorMessage(const QString& text, const QString& detail = QString());

// The fixed texts of the message boxes ("Communication Error", "COM Port
// Error", "Data Error", "File Open Error", "Verify Error", "Save changes to
// settings?") stay in English in every language, because users search for
// them and the guide names them. A translated language explains them in a
// line below; in English, the source language, the explanation is empty.
QString FixedTextExplanation(const QString& fixedText);

} // namespace tq::ui
