// Answers the window's message boxes and file dialogs from a script, and
// records what was asked.
#pragma once

#include "ui/Prompts.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tq::ui::test {

class ScriptedPrompts final : public Prompts {
public:
    // Answers for boxes with a choice; boxes with only OK are answered OK.
    std::deque<QMessageBox::StandardButton> answers;
    // Names the dialogs return, an empty name standing for Cancel.
    std::deque<QString> openNames;
    std::deque<QString> saveNames;

    // Answers for the program's own dialogs, in turn: each may read and set
    // the dialog's controls and returns its result. None left: Rejected.
    std::deque<std::function<int(QDialog&)>> dialogAnswers;

    // What Edit > Find is answered with (nothing: Cancel).
    std::optional<FindQuery> find;

    std::vector<MessageRequest> shown;
    int openDialogs = 0;
    int saveDialogs = 0;
    int dialogsRun = 0;
    // The filter and the starting folder each file dialog was given.
    QStringList filters;
    QStringList folders;

    QMessageBox::StandardButton ShowMessage(QWidget*, const MessageRequest& request) override {
        shown.push_back(request);
        if (request.buttons == QMessageBox::Ok || answers.empty()) {
            return QMessageBox::Ok;
        }
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString ChooseOpenFile(QWidget*, const QString& filter, const QString& folder) override {
        ++openDialogs;
        filters.append(filter);
        folders.append(folder);
        return Take(openNames);
    }
    QString ChooseSaveFile(QWidget*, const QString& filter, const QString& folder) override {
        ++saveDialogs;
        filters.append(filter);
        folders.append(folder);
        return Take(saveNames);
    }
    std::optional<FindQuery> AskFind(QWidget*, const FindQuery&) override { return find; }
    int RunDialog(QDialog& dialog) override {
        ++dialogsRun;
        if (dialogAnswers.empty()) {
            return QDialog::Rejected;
        }
        const auto answer = std::move(dialogAnswers.front());
        dialogAnswers.pop_front();
        return answer(dialog);
    }

    QStringList Texts() const {
        QStringList texts;
        for (const MessageRequest& request : shown) {
            texts.append(request.text);
        }
        return texts;
    }

private:
    static QString Take(std::deque<QString>& names) {
        if (names.empty()) {
            return {};
        }
        QString name = names.front();
        names.pop_front();
        return name;
    }
};

} // namespace tq::ui::test
