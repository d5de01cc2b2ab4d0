/*
 * Lists the serial ports present and lets the user tie one to a COM number, find a cable by
 * replugging it, test the connection and run a diagnosis. The list, the chosen number and the
 * routes are shared state: picking a row changes the routes, renumbers the list and announces the
 * number. Finding polls the list on a timer in the window's thread, while testing and diagnosing
 * run on one worker thread that queues its text back to the panel. Watching and checking disable
 * each other's buttons, so the two do not overlap.
 */
#include "ui/radio/PortFinderPanel.h"

#include "core/ModelNames.h"
#include "link/CableWatch.h"
#include "link/SerialPort.h"
#include "ui/radio/ThreadHandOff.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include "link/Doctor.h"
#endif

namespace tq::ui {

namespace {

// Time between two looks at the port list while watching for a cable.
constexpr int kWatchIntervalMs = 300;
// Counted in timer ticks: 60000 / 300 gives 200, so changing the interval keeps the length of the
// watch.
constexpr int kWatchTicks = 60000 / kWatchIntervalMs; // a minute
// Widest stable name shown, in average character widths of the list's font.
constexpr int kStableNameChars = 34;

// The doctor's texts, for the translators; the doctor gives these very
// templates and the window translates them in the context "Doctor".
[[maybe_unused]] constexpr const char* kDoctorTexts[] = {
    QT_TRANSLATE_NOOP("Doctor", "no port given"),
    QT_TRANSLATE_NOOP("Doctor", "%1 exists"),
    QT_TRANSLATE_NOOP("Doctor", "%1 does not exist"),
    QT_TRANSLATE_NOOP("Doctor",
                      "Plug the cable in, then choose its port from the list of ports present"),
    QT_TRANSLATE_NOOP("Doctor", "you may open %1"),
    QT_TRANSLATE_NOOP("Doctor", "%1 may be opened by the group %2, and you are not in it"),
    QT_TRANSLATE_NOOP(
        "Doctor",
        "Run: sudo usermod -aG %2 %3 ; then log out and in again (a new login is needed)"),
    QT_TRANSLATE_NOOP("Doctor",
                      "%1 may be opened by the group %2, which you joined after this login began"),
    QT_TRANSLATE_NOOP("Doctor",
                      "Log out and in again (or restart), so that the group %2 takes effect"),
    QT_TRANSLATE_NOOP("Doctor", "you may not open %1"),
    QT_TRANSLATE_NOOP("Doctor", "Ask the administrator for read and write access to %1"),
    QT_TRANSLATE_NOOP("Doctor", "no other program holds %1"),
    QT_TRANSLATE_NOOP("Doctor", "%1 is held by %2 (process %3)"),
    QT_TRANSLATE_NOOP("Doctor", "Close %2, or end it: kill %3"),
    QT_TRANSLATE_NOOP("Doctor", "the lock file %2 names process %3, which has ended"),
    QT_TRANSLATE_NOOP("Doctor", "Remove the stale lock: rm %2"),
    QT_TRANSLATE_NOOP("Doctor", "no braille display daemon is running"),
    QT_TRANSLATE_NOOP("Doctor",
                      "a braille display daemon is running (process %1); it claims common "
                      "USB-serial chips and takes the cable seconds after it is plugged in"),
    QT_TRANSLATE_NOOP(
        "Doctor", "If you use no braille display: sudo systemctl mask --now brltty-udev.service "
                  "brltty.service (or remove the package brltty), then plug the cable in again"),
    QT_TRANSLATE_NOOP(
        "Doctor",
        "the rule %1 starts a braille display daemon when a common USB-serial chip is plugged in"),
    QT_TRANSLATE_NOOP("Doctor", "If you use no braille display: remove the package brltty, or mask "
                                "the rule: sudo ln -s /dev/null /etc/udev/rules.d/%2"),
    QT_TRANSLATE_NOOP("Doctor", "no modem manager is running"),
    QT_TRANSLATE_NOOP("Doctor", "a modem manager is running (process %1); it probes new serial "
                                "ports for some seconds after they appear"),
    QT_TRANSLATE_NOOP(
        "Doctor",
        "Wait half a minute after plugging in, or stop it: sudo systemctl stop ModemManager"),
    QT_TRANSLATE_NOOP("Doctor", "no USB device is waiting for a serial driver"),
    QT_TRANSLATE_NOOP("Doctor",
                      "the USB device %1:%2 (%3) is attached, but no serial driver is bound to it"),
    QT_TRANSLATE_NOOP("Doctor",
                      "Bind the driver %4 to it: sudo modprobe %4 && echo %1 %2 | sudo tee "
                      "/sys/bus/usb-serial/drivers/%4/new_id ; to keep it, a udev rule for "
                      "ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\" that does the same"),
    QT_TRANSLATE_NOOP("Doctor",
                      "Find the cable's chip (lsusb -v -d %1:%2) and bind its USB-serial driver "
                      "with a udev rule for ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\" that "
                      "writes \"%1 %2\" to the driver's new_id"),
    QT_TRANSLATE_NOOP("Doctor", "%1 opens at 9600 bit/s, 8 data bits, no parity, 1 stop bit"),
    QT_TRANSLATE_NOOP("Doctor", "%1 does not open: %2"),
    QT_TRANSLATE_NOOP("Doctor", "Mend what the checks above found, then try again"),
    QT_TRANSLATE_NOOP("Doctor", "not tried"),
    QT_TRANSLATE_NOOP("Doctor", "the radio answers: %1"),
    QT_TRANSLATE_NOOP("Doctor", "no answer on %1"),
    QT_TRANSLATE_NOOP(
        "Doctor",
        "Switch the radio on in clone mode and push the cable's plug fully into the radio"),
    QT_TRANSLATE_NOOP("Doctor", "a garbled answer on %1"),
    QT_TRANSLATE_NOOP(
        "Doctor",
        "Use the programming cable made for this radio; another device may be on this port"),
};

// Marked in the panel's own context because the constructor passes them to tr() through a
// variable, which the translation tools cannot read.
const char* const kLineCaptions[] = {
    QT_TRANSLATE_NOOP("tq::ui::PortFinderPanel", "as the system raises them"),
    QT_TRANSLATE_NOOP("tq::ui::PortFinderPanel", "both low"),
    QT_TRANSLATE_NOOP("tq::ui::PortFinderPanel", "RTS high, DTR low"),
    QT_TRANSLATE_NOOP("tq::ui::PortFinderPanel", "both high"),
};
// Runs parallel to the captions: the combo box index picks from both, so index 2 is "RTS high, DTR
// low" and RtsHighDtrLow. A new entry goes at the same place in both arrays, and the limit of 4 in
// the constructor and in SetNumber has to grow with them.
constexpr link::LineControl kLineOrder[] = {link::LineControl::AsSystem, link::LineControl::BothLow,
                                            link::LineControl::RtsHighDtrLow,
                                            link::LineControl::BothHigh};

// Shared by the delegate, which cuts this column in the middle, and ShowPorts, which limits its
// width.
constexpr int kStableNameColumn = 2;

// Cuts a stable name in the middle (its end tells one cable from another of
// the same make) and the other columns at their end.
class PortListDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base class fills the option first; the elide mode is set after it so that this choice is
    // the one that stands.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode =
            index.column() == kStableNameColumn ? Qt::ElideMiddle : Qt::ElideRight;
    }
};

// Reads the bytes as UTF-8, as fromStdString does.
QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

#ifdef Q_OS_UNIX
// Looks up a doctor's template and puts args[0] in place of %1, args[1] in place of %2 and so on.
// A place may occur more than once, as %4 does in the driver advice, and replace fills all its
// occurrences.
QString Translated(std::string_view text, const std::vector<std::string>& args) {
    // translate needs a null-terminated string, which a string_view does not promise.
    const std::string key(text);
    QString translated = QCoreApplication::translate("Doctor", key.c_str());
    // Filled place by place from the highest, so a value holding "%1" is
    // never filled again.
    for (size_t i = args.size(); i-- > 0;) {
        translated.replace(QStringLiteral("%") + QString::number(i + 1), FromStd(args[i]));
    }
    return translated;
}

// The word that starts a line of the diagnosis. It is a free function, so it names the panel's
// tr() to stay in the panel's translation context.
QString VerdictText(link::Verdict verdict) {
    switch (verdict) {
    case link::Verdict::Pass:
        return PortFinderPanel::tr("ok");
    case link::Verdict::Warn:
        return PortFinderPanel::tr("warning");
    case link::Verdict::Fail:
        return PortFinderPanel::tr("FAILED");
    case link::Verdict::Skip:
        return PortFinderPanel::tr("skipped");
    }
    // Reached only by a value outside the four verdicts; without a default case the compiler can
    // warn when a new one is added.
    return {};
}
#endif

} // namespace

// Turns a connection result into one sentence for the user; both Test and Diagnose use it, so the
// two word a finding alike. Where two values go in, they are passed to a single arg() call, which
// fills both places in one pass: a percent sign in a device name is then not taken for a place.
QString ConnectionFindingText(const link::ConnectionResult& result) {
    const QString device = FromStd(result.device);
    using F = link::ConnectionFinding;
    switch (result.finding) {
    case F::Answered:
        // The inner text is filled first and becomes %2 of the outer one, giving for example "The
        // radio answers on /dev/ttyUSB0: <model>, image kind A".
        return PortFinderPanel::tr("The radio answers on %1: %2")
            .arg(device, PortFinderPanel::tr("%1, image kind %2")
                             .arg(FromStd(std::string(ModelCaption(result.variant))),
                                  result.kindA ? QStringLiteral("A") : QStringLiteral("0")));
    case F::NotPresent:
        return PortFinderPanel::tr("%1 is not present: plug the cable in, or choose the port it "
                                   "is on.")
            .arg(device);
    case F::Permission:
        // Without a group there is no command to advise, so the shorter sentence is used. In the
        // longer one %2 stands twice and both are filled, while $USER is left for the shell.
        return result.group.empty()
                   ? PortFinderPanel::tr("%1: permission denied.").arg(device)
                   : PortFinderPanel::tr("%1: permission denied. Join the group %2 (sudo usermod "
                                         "-aG %2 $USER) and log in again.")
                         .arg(device, FromStd(result.group));
    case F::InUse:
        return PortFinderPanel::tr("%1 is in use by another program: close it and test again.")
            .arg(device);
    case F::PortFailed:
        return PortFinderPanel::tr("%1: %2").arg(device, FromStd(result.systemText));
    case F::NoAnswer:
        return PortFinderPanel::tr("No answer on %1: is the radio switched on in clone mode, and "
                                   "the cable's plug pushed fully in?")
            .arg(device);
    case F::Garbled:
        return PortFinderPanel::tr("A garbled answer on %1: a cable of another kind or wiring, "
                                   "or another device on this port.")
            .arg(device);
    }
    return {};
}

// Builds the widgets and connects them. It lists no ports and chooses no number; that waits for
// Refresh and SetNumber.
PortFinderPanel::PortFinderPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lstPorts = new QTreeWidget(this);
    lstPorts->setRootIsDecorated(false);
    lstPorts->setHeaderLabels({tr("Port"), tr("Device"), tr("Stable name"), tr("Description")});
    lstPorts->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPorts->setMinimumWidth(560);
    lstPorts->setMaximumHeight(130);
    // The view does not take ownership of its delegate, so the list is made its parent.
    lstPorts->setItemDelegate(new PortListDelegate(lstPorts));
    lstPorts->header()->setStretchLastSection(true);
    lstPorts->setAccessibleName(tr("Serial ports present"));
    layout->addWidget(lstPorts);

    auto* buttons = new QHBoxLayout;
    cmdRefresh = new QPushButton(tr("&Refresh"), this);
    cmdFind = new QPushButton(tr("&Find my cable"), this);
    cmdTest = new QPushButton(tr("&Test"), this);
    cmdDiagnose = new QPushButton(tr("&Diagnose"), this);
    for (QPushButton* button : {cmdRefresh, cmdFind, cmdTest, cmdDiagnose}) {
        // Keeps Enter in a surrounding dialog from pressing one of these buttons instead of the
        // dialog's default button.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
#ifndef Q_OS_UNIX
    // Diagnose has an empty body on other systems, so its button is hidden there.
    cmdDiagnose->setVisible(false);
#endif
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* lines = new QHBoxLayout;
    lblLines = new QLabel(tr("DTR and RTS on &opening:"), this);
    cmbLines = new QComboBox(this);
    for (const char* caption : kLineCaptions) {
        cmbLines->addItem(tr(caption));
    }
    lblLines->setBuddy(cmbLines);
    lines->addWidget(lblLines);
    lines->addWidget(cmbLines);
    lines->addStretch(1);
    layout->addLayout(lines);

    lblFinding = new QLabel(this);
    lblFinding->setWordWrap(true);
    // Findings carry device names and system error texts; as plain text they appear literally,
    // whatever characters they hold.
    lblFinding->setTextFormat(Qt::PlainText);
    lblFinding->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selectable text takes a click's focus: a reader names it even while empty.
    lblFinding->setAccessibleName(tr("What the port finder found"));
    layout->addWidget(lblFinding);
    txtDoctor = new QPlainTextEdit(this);
    txtDoctor->setReadOnly(true);
    // Appears when Diagnose is chosen and is hidden again by Test or when the panel is hidden.
    txtDoctor->setVisible(false);
    txtDoctor->setMinimumHeight(150);
    txtDoctor->setAccessibleName(tr("Diagnosis"));
    layout->addWidget(txtDoctor);

    watchTimer_.setInterval(kWatchIntervalMs);
    connect(&watchTimer_, &QTimer::timeout, this, &PortFinderPanel::Watch);
    connect(cmdRefresh, &QPushButton::clicked, this, &PortFinderPanel::Refresh);
    connect(cmdFind, &QPushButton::clicked, this, &PortFinderPanel::Find);
    connect(cmdTest, &QPushButton::clicked, this, &PortFinderPanel::Test);
    connect(cmdDiagnose, &QPushButton::clicked, this, &PortFinderPanel::Diagnose);
    connect(lstPorts, &QTreeWidget::itemActivated, this, &PortFinderPanel::PickPort);
    connect(lstPorts, &QTreeWidget::itemClicked, this, &PortFinderPanel::PickPort);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so SetNumber
    // can move the selection without writing to the routes.
    connect(cmbLines, &QComboBox::activated, this, [this](int index) {
        if (number_ != 0 && index >= 0 && index < 4) {
            // The system's own handling is stored as no entry at all, so the map holds just the
            // numbers that differ from it.
            if (kLineOrder[index] == link::LineControl::AsSystem) {
                routes_.lines.erase(number_);
            } else {
                routes_.lines[number_] = kLineOrder[index];
            }
        }
    });
}

// Waits for a running check to end, because destroying a QThread that still runs aborts the
// program. Closing the panel can therefore take as long as the rest of that check.
PortFinderPanel::~PortFinderPanel() {
    if (worker_) {
        worker_->wait();
    }
}

// Takes over the routes and selects the line control they give the current number. The list on
// screen keeps its old numbers until the next Refresh.
void PortFinderPanel::SetRoutes(link::PortRoutes routes) {
    routes_ = std::move(routes);
    SetNumber(number_);
}

// Sets the number that Test, Diagnose and the line control apply to; 0 means none is chosen, which
// also disables the line control. It emits nothing, so a caller can pass on a number received from
// elsewhere without an echo.
void PortFinderPanel::SetNumber(int number) {
    number_ = number;
    const link::LineControl lines = routes_.LinesFor(number);
    for (int i = 0; i < 4; ++i) {
        if (kLineOrder[i] == lines) {
            cmbLines->setCurrentIndex(i);
        }
    }
    cmbLines->setEnabled(number != 0);
}

// Reads the ports anew and numbers them by the routes before showing them; ShowPorts displays what
// ports_ holds and looks up nothing itself.
void PortFinderPanel::Refresh() {
    ports_ = link::ListPorts(root_);
    link::AssignPortNumbers(ports_, routes_, root_);
    ShowPorts();
}

// Rebuilds all rows from ports_, with row i standing for ports_[i]. Clearing the list deletes the
// old items, so a pointer to an item must not be used after this call.
void PortFinderPanel::ShowPorts() {
    lstPorts->clear();
    for (size_t i = 0; i < ports_.size(); ++i) {
        const link::PortInfo& port = ports_[i];
        auto* item = new QTreeWidgetItem(lstPorts);
        // Number 0 marks a port that no COM number reaches, shown as a dash.
        item->setText(0, port.number ? QStringLiteral("COM %1").arg(port.number)
                                     : QStringLiteral("-"));
        item->setText(1, FromStd(root_.SystemName(port.device)));
        item->setText(2, port.byId.empty()
                             ? QString()
                             : FromStd(std::filesystem::path(port.byId).filename().string()));
        // Of the descriptions only the fixed text for a built-in port is translated here; a USB
        // port, or one described otherwise, shows its summary as the link layer words it.
        item->setText(3, port.IsUsb() || port.description != "built-in serial port"
                             ? FromStd(link::PortSummary(port))
                             : tr("built-in serial port"));
        item->setToolTip(2, FromStd(root_.SystemName(port.byId)));
        item->setToolTip(3, item->text(3));
        // PickPort finds the port again through this index.
        item->setData(0, Qt::UserRole, static_cast<int>(i));
    }
    // The last column is left out because it stretches over the remaining width.
    for (int column = 0; column < 3; ++column) {
        lstPorts->resizeColumnToContents(column);
    }
    // A stable name runs to some sixty characters: it is cut in the middle
    // (its tip shows it whole), so that the description stays in sight.
    const int widest = lstPorts->fontMetrics().averageCharWidth() * kStableNameChars;
    // Applied after the columns were fitted to their contents, so a short name keeps its narrower
    // width and a name of 60 average characters is cut to 34.
    if (lstPorts->columnWidth(kStableNameColumn) > widest) {
        lstPorts->setColumnWidth(kStableNameColumn, widest);
    }
    // Replaces whatever finding was shown before, so a caller with a message of its own for an
    // empty list would have to set it afterwards.
    if (ports_.empty()) {
        ShowFinding(tr("No serial port is present. Plug the cable in and choose Refresh, or use "
                       "Find my cable."));
    }
}

// Makes a COM number reach the port of this row. A port that has a number keeps it; one without
// takes the number now chosen, so with COM 3 chosen a dashed row becomes COM 3. With neither there
// is nothing to tie it to and the call does nothing.
void PortFinderPanel::PickPort(QTreeWidgetItem* item) {
    if (!item) {
        return;
    }
    // Read before ShowPorts below deletes the item.
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index < 0 || index >= static_cast<int>(ports_.size())) {
        return;
    }
    const link::PortInfo& port = ports_[static_cast<size_t>(index)];
    int number = port.number != 0 ? port.number : number_;
    if (number == 0) {
        return;
    }
    if (!port.byId.empty()) {
        // The number keeps reaching this cable after a replug renumbers it;
        // no other number does any more.
        const std::string name = root_.SystemName(port.byId);
        // erase returns the next valid iterator, which lets the loop remove entries while walking
        // the map. If the cable was stored under 3 and is now picked for 5, entry 3 goes and entry
        // 5 is written after the loop.
        for (auto it = routes_.cables.begin(); it != routes_.cables.end();) {
            it = it->second == name ? routes_.cables.erase(it) : std::next(it);
        }
        routes_.cables[number] = name;
    } else if (port.number == 0) {
        return; // a device no number reaches and no stable name names
    }
    // The routes have just changed, so the numbers in the list are worked out again before it is
    // redrawn; the redraw loses the selection, which is then set on the new item.
    link::AssignPortNumbers(ports_, routes_, root_);
    ShowPorts();
    lstPorts->setCurrentItem(lstPorts->topLevelItem(index));
    emit numberPicked(number);
    SetNumber(number);
    ShowFinding(tr("COM %1 reaches %2.")
                    .arg(number)
                    .arg(FromStd(root_.SystemName(port.byId.empty() ? port.device : port.byId))));
}

// Starts a watch, or ends the one in progress: the same button does both, and a non-null watch_
// tells which applies.
void PortFinderPanel::Find() {
    if (watch_) {
        StopWatch(tr("Stopped watching."));
        return;
    }
    // The ports present now are what the watch starts from, so they are listed before the user is
    // asked to unplug anything.
    std::vector<link::PortInfo> before = link::ListPorts(root_);
    watch_ = std::make_unique<link::CableWatch>(before);
    watchTicks_ = 0;
    cmdFind->setText(tr("&Stop watching"));
    // No check can be started from the buttons while the watch runs; the button for finding stays
    // enabled because it now stops the watch.
    cmdTest->setEnabled(false);
    cmdDiagnose->setEnabled(false);
    ShowFinding(tr("Unplug the cable from the computer, then plug it in again. Nothing is sent "
                   "to any port."));
    watchTimer_.start();
}

// Undoes what Find set up, whatever the reason for ending, and shows the finding; an empty one
// hides the line. It destroys the watch, so anything needed from it has to be taken out before the
// call.
void PortFinderPanel::StopWatch(const QString& finding) {
    watchTimer_.stop();
    watch_.reset();
    cmdFind->setText(tr("&Find my cable"));
    cmdTest->setEnabled(true);
    cmdDiagnose->setEnabled(true);
    ShowFinding(finding);
}

// Runs at every timer tick: gives the watch a fresh port list and acts on the state it returns.
// The three decisive states end the watch and return, so the tick count at the end grows only
// while nothing is decided.
void PortFinderPanel::Watch() {
    if (!watch_) {
        return;
    }
    const auto now = link::ListPorts(root_);
    const link::WatchState state = watch_->Update(now, link::Clock::now());
    if (state == link::WatchState::Found) {
        // A copy, because StopWatch destroys the watch that holds the original.
        const link::PortInfo found = watch_->Appeared().front();
        StopWatch(QString());
        Refresh();
        // Refresh has filled ports_ anew, so the cable is looked up by its device name. If it has
        // gone in the meantime, no row matches and nothing is picked.
        for (size_t i = 0; i < ports_.size(); ++i) {
            if (ports_[i].device == found.device) {
                PickPort(lstPorts->topLevelItem(static_cast<int>(i)));
                // Shown after PickPort so that it replaces the finding set there. The item is
                // fetched again because PickPort may have rebuilt the list.
                ShowFinding(tr("Found: %1. Choose Test to see whether the radio answers.")
                                .arg(lstPorts->topLevelItem(static_cast<int>(i))->text(1)));
            }
        }
        return;
    }
    if (state == link::WatchState::SeveralAppeared) {
        // The names are collected before StopWatch discards the watch.
        QStringList devices;
        for (const auto& port : watch_->Appeared()) {
            devices << FromStd(root_.SystemName(port.device));
        }
        StopWatch(tr("More than one port appeared (%1): plug in only the radio's cable and try "
                     "again.")
                      .arg(devices.join(QStringLiteral(", "))));
        Refresh();
        return;
    }
    if (state == link::WatchState::VanishedAgain) {
        StopWatch(tr("A port appeared and was gone again at once: another program took it. "
                     "Choose Diagnose to see which."));
        Refresh();
        return;
    }
    // With 200 ticks of 300 ms the watch gives up after about a minute.
    if (++watchTicks_ >= kWatchTicks) {
        StopWatch(tr("No port appeared. Try another USB socket, or choose Diagnose."));
    }
}

// The device the chosen number leads to by the present routes, worked out at each call so that a
// changed route takes effect at once.
std::string PortFinderPanel::SelectedDevice() const {
    return link::DeviceForPort(number_, routes_, root_);
}

// Runs work on a thread of its own and shows the text it returns. The work must not touch widgets
// or members of the panel, so its callers capture copies of what it needs. There is one worker at
// a time: a new call waits for the old thread before replacing it, since a QThread may not be
// destroyed while it runs.
void PortFinderPanel::RunAside(std::function<QString()> work) {
    if (worker_) {
        worker_->wait();
    }
    // Emitted before the thread starts, so slots connected directly have run by the time the work
    // opens the port.
    emit portWanted();
    finished_ = false;
    for (QPushButton* button : {cmdTest, cmdDiagnose, cmdFind}) {
        button->setEnabled(false);
    }
    QPointer<PortFinderPanel> self(this);
    worker_.reset(QThread::create([self, work = std::move(work)] {
        const QString text = work();
        // The panel outlives the thread (its destructor waits for it).
        CallOn(
            self.data(),
            [self, text] {
                self->finished_ = true;
                for (QPushButton* button : {self->cmdTest, self->cmdDiagnose, self->cmdFind}) {
                    button->setEnabled(true);
                }
                // A diagnosis is known by its line break and the visible text box; the text of a
                // test goes to the finding line, as Test hides the box before it starts.
                if (self->txtDoctor->isVisible() && text.contains(QLatin1Char('\n'))) {
                    self->txtDoctor->setPlainText(text);
                    self->ShowFinding(QString());
                } else {
                    self->ShowFinding(text);
                }
                emit self->checked();
            },
            Qt::QueuedConnection);
    }));
    worker_->start();
}

// Opens the chosen number's port and asks whether the radio answers, without blocking the window.
void PortFinderPanel::Test() {
    if (number_ == 0) {
        return;
    }
    const std::string device = SelectedDevice();
    const link::LineControl lines = routes_.LinesFor(number_);
    const std::string shown = root_.SystemName(device);
    txtDoctor->setVisible(false);
    ShowFinding(tr("Testing %1 ...").arg(FromStd(shown)));
    // Everything is captured by value: the routes or the number may change in the window while the
    // thread works.
    RunAside([device, lines, shown] {
        link::SerialPort port(device);
        port.SetLineControl(lines);
        link::ConnectionResult result = link::TestConnection(port);
        port.Close();
        // The result names the device as the list shows it, not by the path used to open it.
        result.device = shown;
        return ConnectionFindingText(result);
    });
}

// Unlike Test it also runs with no number chosen, and then passes the doctor an empty device. The
// text box is made visible before RunAside because its visibility decides where the result is
// shown.
void PortFinderPanel::Diagnose() {
#ifdef Q_OS_UNIX
    link::DoctorOptions options;
    options.root = root_;
    options.device = number_ != 0 ? SelectedDevice() : std::string();
    options.lines = routes_.LinesFor(number_);
    txtDoctor->clear();
    txtDoctor->setVisible(true);
    ShowFinding(tr("Checking ..."));
    RunAside([options] {
        QStringList lines;
        for (const link::DoctorCheck& check : link::RunDoctor(options)) {
            // The radio's answer, and a port that failed, in the window's
            // words as Test gives them; silence and garble are templates.
            const bool ownWords = check.connection &&
                                  check.connection->finding != link::ConnectionFinding::NoAnswer &&
                                  check.connection->finding != link::ConnectionFinding::Garbled;
            lines << QStringLiteral("%1: %2").arg(
                VerdictText(check.verdict), ownWords ? ConnectionFindingText(*check.connection)
                                                     : Translated(check.finding, check.args));
            // Advice follows a check that did not pass, as an indented line: "FAILED: ..." and
            // below it "    Fix: ...".
            if (!check.fix.empty() && check.verdict != link::Verdict::Pass) {
                lines << QStringLiteral("    ") +
                             tr("Fix: %1").arg(Translated(check.fix, check.args));
            }
        }
        // The empty last entry makes join end the text with a line break, so even a single check
        // gives "ok: ...\n" and RunAside recognises it as a diagnosis.
        lines << QString();
        return lines.join(QLatin1Char('\n'));
    });
#endif
}

// Ends a watch, so the timer does not go on polling for a panel out of sight, and clears old
// results before the panel is shown again. A check in progress is not stopped, and its texts are
// left as they are.
void PortFinderPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (watch_) {
        StopWatch(QString());
    }
    if (!Busy()) {
        ShowFinding(QString());
        txtDoctor->clear();
        txtDoctor->setVisible(false);
    }
}

// An empty finding hides the label, so it takes no room in the layout.
void PortFinderPanel::ShowFinding(const QString& text) {
    lblFinding->setText(text);
    lblFinding->setVisible(!text.isEmpty());
}

} // namespace tq::ui
