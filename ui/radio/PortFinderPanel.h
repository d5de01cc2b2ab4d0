// The part of the COM port dialog that finds the cable: the ports present
// with what the system knows of them (choosing one selects its number and
// keeps the number on that cable by its stable name), Refresh, Find my
// cable (unplug and plug in again; only the list of ports is looked at),
// Test (the identification dialogue alone), Diagnose (the doctor's checks)
// and how DTR and RTS are set on opening the selected number.
#pragma once

#include "link/ConnectionTest.h"
#include "link/PortInfo.h"
#include "link/PortRoutes.h"
#include "link/SystemRoot.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <memory>
#include <vector>

namespace tq::link {
class CableWatch;
}

namespace tq::ui {

class PortFinderPanel final : public QWidget {
    Q_OBJECT
public:
    explicit PortFinderPanel(QWidget* parent = nullptr);
    ~PortFinderPanel() override;

    void SetSystemRoot(link::SystemRoot root) { root_ = std::move(root); }
    void SetRoutes(link::PortRoutes routes);
    const link::PortRoutes& Routes() const { return routes_; }
    // The number selected in the dialog: the lines choice shown is its own.
    void SetNumber(int number);
    // Looks at the ports again.
    void Refresh();
    // The device Test and Diagnose use for the selected number.
    std::string SelectedDevice() const;
    bool Busy() const { return worker_ && !finished_; }

    QTreeWidget* lstPorts;
    QPushButton* cmdRefresh;
    QPushButton* cmdFind;
    QPushButton* cmdTest;
    QPushButton* cmdDiagnose;
    QLabel* lblLines;
    QComboBox* cmbLines;
    QLabel* lblFinding;
    QPlainTextEdit* txtDoctor;

signals:
    // A listed port was chosen: the dialog selects its number.
    void numberPicked(int number);
    // Test or Diagnose is about to open a port: whoever holds it lets go.
    void portWanted();
    // Test or Diagnose has ended (for tests and the guide's pictures).
    void checked();

protected:
    // Closing the dialog stops watching and lets the last findings go, so
    // that the next opening shows nothing stale.
    void hideEvent(QHideEvent* event) override;

private:
    void ShowPorts();
    void PickPort(QTreeWidgetItem* item);
    void Find();
    void Watch();
    void StopWatch(const QString& finding);
    void Test();
    void Diagnose();
    // Runs work on a thread of its own; done gets its text on this thread.
    void RunAside(std::function<QString()> work);
    void ShowFinding(const QString& text);

    link::SystemRoot root_ = link::DefaultSystemRoot();
    link::PortRoutes routes_;
    std::vector<link::PortInfo> ports_;
    int number_ = 0;
    QTimer watchTimer_;
    std::unique_ptr<link::CableWatch> watch_;
    int watchTicks_ = 0;
    // A thread of Qt's own: the serial port's notifiers need one.
    std::unique_ptr<QThread> worker_;
    bool finished_ = true;
};

// The connection test's finding in the window's words.
QString ConnectionFindingText(const link::ConnectionResult& result);

} // namespace tq::ui
