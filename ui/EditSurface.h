// What the channel editing (ui/edit) needs of the window besides the
// document: the two grids, the prompts, the window as the parent of its
// dialogs and owner of the editing, whether a read has locked editing, and
// the window's editing requests (a double click on a row, Modify, the Memory
// page's buttons).
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

namespace tq::ui {

class MemoryGridView;
class Prompts;
class VfoGridView;

class EditRequests final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void memoryRowActivated(int channel);
    void vfoRowActivated(int row);
    void clearChannelRequested(); // cmbClear
    void clearAllRequested();     // cmbClAll
    void moveUpRequested();       // Command5
    void moveDownRequested();     // Command4
    void bulkEditRequested();     // Edit > Modify Selected
};

struct EditSurface {
    MemoryGridView& memoryGrid;
    VfoGridView& vfoGrid;
    Prompts& prompts;
    QWidget* window;
    std::function<bool()> editingLocked;
    EditRequests& requests;
};

} // namespace tq::ui
