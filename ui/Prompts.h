// Message boxes and file dialogs behind one small interface, so that the
// window's commands can be driven by tests that answer them.
#pragma once

#include <QMessageBox>
#include <QString>
#include <optional>

class QWidget;

namespace tq::ui {

struct MessageRequest {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString informativeText = {}; // a line under the text, when not empty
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
    // The chosen path, or an empty string when the user cancelled.
    virtual QString ChooseOpenFile(QWidget* parent, const QString& filter) = 0;
    virtual QString ChooseSaveFile(QWidget* parent, const QString& filter) = 0;
    // The Find box, filled with last; nothing when the user cancelled.
    virtual std::optional<FindQuery> AskFind(QWidget* parent, const FindQuery& last);
};

// The real boxes and dialogs.
class DialogPrompts final : public Prompts {
public:
    QMessageBox::StandardButton ShowMessage(QWidget* parent,
                                            const MessageRequest& request) override;
    QString ChooseOpenFile(QWidget* parent, const QString& filter) override;
    QString ChooseSaveFile(QWidget* parent, const QString& filter) override;
    std::optional<FindQuery> AskFind(QWidget* parent, const FindQuery& last) override;
};

// "Data Error", "File Open Error" and the radio failures all look alike;
// detail, when given, is the line under the text (what went wrong and where).
MessageRequest ErrorMessage(const QString& text, const QString& detail = QString());

} // namespace tq::ui
