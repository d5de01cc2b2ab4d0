// File > Import CSV and Export CSV: the channel list goes through the one CSV
// implementation that tq380ctl uses, with its rules and its messages; an
// import is shown in the import report first and is one step of the
// document's history.
#pragma once

#include "ui/FileCommands.h"

#include <QObject>
#include <QString>

namespace tq::ui {

class CsvCommands final : public QObject {
    Q_OBJECT
public:
    // files: for the folder the dialogs start in.
    CsvCommands(Document& document, FileCommands& files, FileSurface surface, QObject* owner);

    void Import();
    // Imports the channel list at path through the import report; a drop of
    // a .csv file comes here too.
    void ImportFile(const QString& path);
    void Export();

private:
    Document& document_;
    FileCommands& files_;
    FileSurface surface_;
};

// The channel-list filter of Import CSV and Export CSV.
QString CsvFileFilter();

} // namespace tq::ui
