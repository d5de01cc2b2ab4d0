// Every transfer failing at its first, a middle and its last exchange, in
// each way the virtual radio can fail: the outcome and its message, nothing
// sent after the failure, the image left exactly as far as the transfer got,
// and the next transfer over the same link succeeding once the radio behaves.
// The same failure through tq380ctl, side by side on a second radio, must
// leave every file as it was.
#include "tests/support/TestImage.h"
#include "tests/support/UnpacedPort.h"

#include "files/CloneFile.h"
#include "link/Protocol.h"
#include "tests/support/ToolRun.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace tq::test {
namespace {

using link::Outcome;
using TransferCall = std::function<Outcome(link::RadioLink&, Image&, link::TransferObserver&)>;

enum class Kind { ReadMemory, WriteMemory, ReadSettings, WriteSettings, Identify };
enum class Fault { Silent, Short, NoOk, HangUp };

struct Position {
    const char* name;
    int command; // counted from 1, as --fault counts
};

struct Transfer {
    Kind kind;
    const char* name;
    TransferCall call;
    int endCommand; // the end command's number in a clean run: its length
    std::vector<Position> positions;
    std::vector<std::string> cliArgs; // after the port; {} where OUT or FILE go
};

const std::vector<Transfer>& Transfers() {
    // Read Memory: channel c is commands 2c+1, 2c+2. Write Memory: identify,
    // then channel c at 2c+2, 2c+3. Read Settings: the lines 1-2, the VFO
    // rows 3-6, the dialer memories 7-15. Write Settings: identify, the lines
    // 2-3, the VFO rows 4-9 (second lines after the long pause), dialer
    // memories 10-18. Identification: identify, read, end.
    static const std::vector<Transfer> transfers = {
        {Kind::ReadMemory,
         "ReadMemory",
         [](auto& l, auto& i, auto& o) { return link::ReadMemory(l, i, o); },
         401,
         {{"First", 1}, {"Middle", 202}, {"Last", 400}, {"End", 401}},
         {"read", "-o", "", "--what", "memory", "--model", "E", "--kind", "A"}},
        {Kind::WriteMemory,
         "WriteMemory",
         [](auto& l, auto& i, auto& o) { return link::WriteMemory(l, i, o); },
         402,
         {{"First", 1}, {"Middle", 201}, {"Last", 401}, {"End", 402}},
         {"write", "", "--what", "memory", "--force"}},
        {Kind::ReadSettings,
         "ReadSettings",
         [](auto& l, auto& i, auto& o) { return link::ReadSettings(l, i, o); },
         16,
         {{"First", 1}, {"SecondLine", 2}, {"VfoRow", 4}, {"Last", 15}, {"End", 16}},
         {"read", "-o", "", "--what", "settings", "--model", "E", "--kind", "A"}},
        {Kind::WriteSettings,
         "WriteSettings",
         [](auto& l, auto& i, auto& o) { return link::WriteSettings(l, i, o); },
         19,
         {{"First", 1}, {"Middle", 5}, {"Last", 18}, {"End", 19}},
         {"write", "", "--what", "settings", "--force"}},
        {Kind::Identify,
         "Identify",
         [](auto& l, auto& i, auto& o) { return link::IdentifyModel(l, i, o); },
         3,
         {{"First", 1}, {"Middle", 2}, {"Last", 3}},
         {"identify"}},
    };
    return transfers;
}

struct FaultKind {
    Fault fault;
    const char* name;
};

constexpr FaultKind kFaults[] = {{Fault::Silent, "Silent"},
                                 {Fault::Short, "Short"},
                                 {Fault::NoOk, "NoOk"},
                                 {Fault::HangUp, "HangUp"}};

struct Case {
    const Transfer* transfer;
    Position position;
    Fault fault;
    std::string name;
};

// gtest names the case instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

bool IsWriteOrIdentify(Kind kind, int command, int endCommand) {
    if (command == endCommand) {
        return false; // the radio always answers the end command "OK"
    }
    switch (kind) {
    case Kind::WriteMemory:
    case Kind::WriteSettings:
        return true;
    case Kind::Identify:
        return command == 1;
    default:
        return false;
    }
}

std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (const Transfer& transfer : Transfers()) {
        for (const Position& position : transfer.positions) {
            for (const FaultKind& fault : kFaults) {
                if (fault.fault == Fault::NoOk &&
                    !IsWriteOrIdentify(transfer.kind, position.command, transfer.endCommand)) {
                    continue; // a read is never answered "NG"
                }
                cases.push_back(
                    {&transfer, position, fault.fault,
                     std::string(transfer.name) + "_" + position.name + "_" + fault.name});
            }
        }
    }
    return cases;
}

// What the failure rules give for a case.
Outcome ExpectedOutcome(const Case& c) {
    const Transfer& t = *c.transfer;
    if (t.kind != Kind::Identify && c.position.command == t.endCommand) {
        return Outcome::Success; // the clone transfers ignore the end command's reply
    }
    if (t.kind == Kind::Identify && c.position.command > 1) {
        return Outcome::CommunicationError; // a port failure too, after the first command
    }
    return c.fault == Fault::HangUp ? Outcome::ComPortError : Outcome::CommunicationError;
}

emulator::FaultPlan PlanOf(const Case& c) {
    const int n = c.position.command;
    switch (c.fault) {
    case Fault::Silent:
        return Faults({"silent-after=" + std::to_string(n - 1)});
    case Fault::Short:
        return Faults({"short=" + std::to_string(n)});
    case Fault::NoOk:
        return Faults({"no-ok=" + std::to_string(n)});
    case Fault::HangUp:
        return Faults({"hangup=" + std::to_string(n)});
    }
    return {};
}

int ExitStatusOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Success:
        return 0;
    case Outcome::CommunicationError:
        return 1;
    default:
        return 2;
    }
}

// A virtual radio at a fixed link path, which can be replaced by a fresh one
// at the same path (as after a hang-up the cable is plugged in again).
class RadioAt {
public:
    RadioAt(std::string linkPath, emulator::RadioMemory memory, emulator::FaultPlan faults)
        : linkPath_(std::move(linkPath)) {
        Replace(memory, std::move(faults));
    }
    void Replace(emulator::RadioMemory memory, emulator::FaultPlan faults) {
        radio_.reset();
        radio_ = std::make_unique<emulator::VirtualRadio>(
            memory, emulator::RadioOptions{false, std::move(faults), {}, {}});
        std::string error;
        EXPECT_TRUE(radio_->Open(linkPath_, error)) << error;
        radio_->Start();
    }
    emulator::VirtualRadio& operator*() { return *radio_; }
    emulator::VirtualRadio* operator->() { return radio_.get(); }
    std::vector<std::string> Commands() const {
        std::vector<std::string> texts;
        for (const auto& command : radio_->Commands()) {
            texts.push_back(command.text);
        }
        return texts;
    }

private:
    std::string linkPath_;
    std::unique_ptr<emulator::VirtualRadio> radio_;
};

using testsupport::ReadBytes;

std::set<std::string> Listing(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The failing command is the last the radio saw, and no end command came
// before it (unless it is the end command).
void ExpectStoppedAt(const std::vector<std::string>& commands, int command, int endCommand) {
    ASSERT_EQ(static_cast<int>(commands.size()), command);
    for (int i = 0; i < command; ++i) {
        if (i + 1 != endCommand) {
            EXPECT_NE(commands[static_cast<size_t>(i)], "AL~E") << "command " << i + 1;
        }
    }
}

void ExpectSameVfoRow(const Image& actual, const Image& expected, int row, const char* what) {
    EXPECT_EQ(actual.VfoText[row], expected.VfoText[row]) << what << " VFO row " << row;
    EXPECT_EQ(actual.VfoValue[row], expected.VfoValue[row]) << what << " VFO row " << row;
}

void ExpectSameChannels(const Image& actual, const Image& expected) {
    EXPECT_EQ(actual.MemText, expected.MemText);
    EXPECT_EQ(actual.MemValue, expected.MemValue);
    EXPECT_EQ(actual.MemFlag, expected.MemFlag);
}

void ExpectSameImage(const Image& actual, const Image& expected) {
    ExpectSameChannels(actual, expected);
    EXPECT_EQ(actual.VfoText, expected.VfoText);
    EXPECT_EQ(actual.VfoValue, expected.VfoValue);
    EXPECT_EQ(actual.SettingsLine1, expected.SettingsLine1);
    EXPECT_EQ(actual.SettingsLine2, expected.SettingsLine2);
    EXPECT_EQ(actual.settings, expected.settings);
    EXPECT_EQ(actual.CloneKindA, expected.CloneKindA);
}

// The image a failure at command n leaves, checked part by part: `before` is
// the image the transfer started from, `complete` the one a whole transfer
// gives. A part is complete exactly when all of its blocks had come in.
void ExpectLeftBehind(Kind kind, int n, const Image& failed, const Image& before,
                      const Image& complete, const Recorder& recorder) {
    switch (kind) {
    case Kind::ReadMemory: {
        const int read = std::min((n - 1) / 2, kChannelCount);
        for (int i = 0; i < kChannelCount; ++i) {
            const Image& expected = i < read ? complete : before;
            EXPECT_EQ(failed.MemText[i], expected.MemText[i]) << "channel " << i;
            EXPECT_EQ(failed.MemValue[i], expected.MemValue[i]) << "channel " << i;
            EXPECT_EQ(failed.MemFlag[i], expected.MemFlag[i]) << "channel " << i;
        }
        EXPECT_EQ(static_cast<int>(recorder.channels.size()), read);
        break;
    }
    case Kind::ReadSettings: {
        EXPECT_EQ(failed.SettingsLine1, (n > 1 ? complete : before).SettingsLine1);
        EXPECT_EQ(failed.SettingsLine2, (n > 2 ? complete : before).SettingsLine2);
        // The pages change only once both lines are in; the dialer boxes one
        // by one, later.
        SettingsControls pages = failed.settings;
        pages.txtDial = before.settings.txtDial;
        SettingsControls expectedPages = (n > 2 ? complete : before).settings;
        expectedPages.txtDial = before.settings.txtDial;
        EXPECT_EQ(pages, expectedPages);
        for (int row = 0; row < 2; ++row) {
            ExpectSameVfoRow(failed, n > 4 + 2 * row ? complete : before, row, "read");
        }
        if (n <= 4 || n > 6) {
            ExpectSameVfoRow(failed, n <= 4 ? before : complete, RowRepeater, "read");
        }
        for (int k = 0; k < kDialCount; ++k) {
            EXPECT_EQ(failed.settings.txtDial[k],
                      (n > 7 + k ? complete : before).settings.txtDial[k])
                << "dialer memory " << k;
        }
        ExpectSameChannels(failed, before);
        break;
    }
    case Kind::WriteMemory:
        ExpectSameImage(failed, before);
        EXPECT_EQ(static_cast<int>(recorder.written.size()), std::clamp(n - 2, 0, 400));
        break;
    case Kind::WriteSettings: {
        // Only what the encoders refresh: the lines once identified, the
        // Repeater-access frequency number from the first VFO row on.
        Image expected = before;
        if (n > 1) {
            expected.SettingsLine1 = complete.SettingsLine1;
            expected.SettingsLine2 = complete.SettingsLine2;
        }
        if (n >= 4) {
            expected.VfoValue[RowRepeater][ColFreq] = 145.0;
        }
        ExpectSameImage(failed, expected);
        EXPECT_EQ(static_cast<int>(recorder.written.size()), std::clamp(n - 2, 0, 17));
        break;
    }
    case Kind::Identify: {
        // The model and kind are set once the block is read, before the end.
        const Image& expected = n >= 3 ? complete : before;
        EXPECT_EQ(failed.settings.opbModel, expected.settings.opbModel);
        EXPECT_EQ(failed.CloneKindA, expected.CloneKindA);
        EXPECT_EQ(recorder.modelIdentified, n >= 3 ? 1 : 0);
        ExpectSameChannels(failed, before);
        break;
    }
    }
}

// After a whole write, the radio holds the written part of the image.
void ExpectWritten(Kind kind, const emulator::RadioMemory& held,
                   const emulator::RadioMemory& image) {
    const std::vector<std::pair<int, int>> ranges =
        kind == Kind::WriteMemory
            ? std::vector<std::pair<int, int>>{{0x0200, 0x1B00}}
            : std::vector<std::pair<int, int>>{{0x00E0, 0x0160}, {0x1F00, 0x1F90}};
    for (const auto& [from, to] : ranges) {
        for (int a = from; a < to; ++a) {
            ASSERT_EQ(held.bytes[a], image.bytes[a]) << "address " << a;
        }
    }
}

// tq380ctl running the same transfer against a second radio with the same
// fault, in a folder of its own.
class ToolRun {
public:
    ToolRun(const Transfer& t, const std::string& port, const std::string& folder,
            const Image& source) {
        const std::string file = folder + "/image.380";
        Image saved = source;
        EXPECT_EQ(WriteCloneFile(saved, file), FileResult::Ok);
        const std::string out = folder + "/out.380";
        std::ofstream(out, std::ios::binary) << "the previous file\r\n";
        QStringList args{QString::fromStdString(t.cliArgs[0]), "--port",
                         QString::fromStdString(port)};
        for (size_t i = 1; i < t.cliArgs.size(); ++i) {
            const bool slot = t.cliArgs[i].empty();
            args << QString::fromStdString(slot ? (t.cliArgs[0] == "read" ? out : file)
                                                : t.cliArgs[i]);
        }
        process_.start(QStringLiteral(TQ380CTL), args);
    }
    bool Finish() {
        return process_.waitForFinished(60000) && process_.exitStatus() == QProcess::NormalExit;
    }
    int Status() const { return process_.exitCode(); }
    std::string Out() { return process_.readAllStandardOutput().toStdString(); }
    std::string Err() { return process_.readAllStandardError().toStdString(); }

private:
    QProcess process_;
};

class FaultCampaign : public testing::TestWithParam<Case> {};

TEST_P(FaultCampaign, FailsCleanlyAndTheNextTransferSucceeds) {
    const Case& c = GetParam();
    const Transfer& t = *c.transfer;
    const int n = c.position.command;
    const Outcome expected = ExpectedOutcome(c);

    const Image source = MakeVariedImage(1, true);
    const bool writes = t.kind == Kind::WriteMemory || t.kind == Kind::WriteSettings;
    // A radio to be written starts out holding something else.
    const emulator::RadioMemory memory =
        writes ? emulator::NewRadioMemory(1, true) : emulator::MemoryFromImage(source);
    Image before;
    switch (t.kind) {
    case Kind::ReadMemory:
    case Kind::ReadSettings:
        before = MakeNewImage(1);
        before.CloneKindA = true;
        break;
    case Kind::Identify:
        before = MakeNewImage(0);
        break;
    default:
        // Marks that show whether Write Settings refreshed the lines and the
        // Repeater-access frequency number.
        before = source;
        before.SettingsLine1 = std::string(32, '7');
        before.VfoValue[RowRepeater][ColFreq] = 150.0;
        break;
    }

    QTemporaryDir dir;
    const std::string folder = dir.filePath("files").toStdString();
    std::filesystem::create_directory(folder);
    RadioAt toolRadio(dir.filePath("tool-radio").toStdString(), memory, PlanOf(c));
    ToolRun tool(t, dir.filePath("tool-radio").toStdString(), folder, source);
    const std::string fileBytes = ReadBytes(folder + "/image.380");
    const std::set<std::string> files = Listing(folder);

    RadioAt radio(dir.filePath("radio").toStdString(), memory, PlanOf(c));
    link::SerialPort line(dir.filePath("radio").toStdString());
    UnpacedPort port(line); // what is said and how it ends, not when
    link::RadioLink dialogue(port);

    Image image = before;
    Recorder failing;
    const Outcome outcome = t.call(dialogue, image, failing);
    EXPECT_EQ(outcome, expected);
    EXPECT_STREQ(link::OutcomeMessage(outcome), link::OutcomeMessage(expected));
    EXPECT_EQ(failing.finished, 1);
    EXPECT_EQ(failing.outcome, outcome);
    ExpectStoppedAt(radio.Commands(), n, t.endCommand);
    const Image failed = image;

    // The radio behaves again: a hung-up line comes back as a new device at
    // the same path, any other radio simply stops misbehaving.
    const size_t seen = c.fault == Fault::HangUp ? 0 : radio.Commands().size();
    if (c.fault == Fault::HangUp) {
        radio.Replace(memory, {});
    } else {
        radio->SetFaults({});
    }
    Recorder retry;
    EXPECT_EQ(t.call(dialogue, image, retry), Outcome::Success);
    const auto commands = radio.Commands();
    EXPECT_EQ(commands.size() - seen, static_cast<size_t>(t.endCommand));
    EXPECT_EQ(commands.back(), "AL~E");

    const Image complete = image;
    if (writes) {
        ExpectWritten(t.kind, radio->Memory(), emulator::MemoryFromImage(source));
    }
    ExpectLeftBehind(t.kind, n, failed, before, complete, failing);

    // The command-line tool: the status and message, and no file changed
    // unless the transfer succeeded.
    ASSERT_TRUE(tool.Finish());
    const std::string err = tool.Err();
    EXPECT_EQ(tool.Status(), ExitStatusOf(expected)) << err;
    std::string message =
        expected == Outcome::Success ? "" : std::string(link::OutcomeMessage(expected)) + "\n";
    if (ExitStatusOf(expected) == 2) {
        message += dir.filePath("tool-radio").toStdString() + ": the line hung up\n";
    }
    EXPECT_EQ(err, message);
    ExpectStoppedAt(toolRadio.Commands(), n, t.endCommand);
    EXPECT_EQ(ReadBytes(folder + "/image.380"), fileBytes);
    EXPECT_EQ(Listing(folder), files);
    const std::string out = ReadBytes(folder + "/out.380");
    if (t.cliArgs[0] == "read" && expected == Outcome::Success) {
        Image read = StartUpImage();
        EXPECT_EQ(DecodeCloneFile(read, out, OpenMode::StartUp), FileResult::Ok);
    } else {
        EXPECT_EQ(out, "the previous file\r\n");
    }
    if (t.kind == Kind::Identify) {
        EXPECT_EQ(tool.Out(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Matrix, FaultCampaign, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace tq::test
