/*
 * Runs one transfer at a time through the link code against a virtual radio and checks the result
 * from both ends. Run works out the outcome a planned fault must give, plants the fault, does the
 * transfer on a copy of a known image, compares the outcome, command count, image and radio
 * memory, and then clears the fault so that the next transfer can succeed. The helpers supply what
 * it compares with: test images, the radio's memory decoded as a clone file, and the blocks a
 * write covers. The transfer table, the fault rules and the block addresses share one command
 * numbering and must change together.
 */
#include "SoakSupport.h"

#include "files/ChannelCsv.h"
#include "files/CloneFile.h"
#include "link/Protocol.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <set>

namespace tq::soak {

namespace {

using link::Outcome;

// Channels of several kinds, and a second list that differs in every one.
constexpr std::string_view kCsvHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,BatterySave,ClockShift,BusyLockout\n";
constexpr std::string_view kChannels[2] = {
    "0,,145.500000,,0.600000,,88.5,88.5,023,NN,023,,FM,5.00,,Low,,Off,Off,Off\n"
    "1,A 0,145.012500,-,0.600000,Tone,100.0,100.0,023,NN,023,,FM,12.50,S,High,,On1,On,On\n"
    "2,BCD_$?,173.995000,+,9.985000,DTCS,250.3,67.0,754,NN,754,,FM,5.00,,Mid,,On2,Off,Off\n"
    "199,)*#,136.000000,,0.000000,DTCS,67.0,250.3,266,NN,266,,FM,5.00,S,Low,,Off,Off,Off\n",
    "0,CLUB,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5.00,,High,,Off,Off,Off\n"
    "5,RPT,145.650000,-,0.600000,Tone,123.0,123.0,023,NN,023,,FM,5.00,,Low,,On1,Off,On\n"
    "150,FAR,144.800000,,0.000000,,88.5,88.5,023,NN,023,,FM,5.00,S,Mid,,Off,On,Off\n",
};

// The argument indexes kChannels, so it must be 0 or 1. A list that does not import ends the
// process, because the later checks would have no sound image to compare with.
Image SourceImage(int which) {
    Image image = StartUpImage(1, true);
    std::string error;
    if (!ImportChannelsCsv(image, std::string(kCsvHeader) + std::string(kChannels[which]), error)) {
        std::fprintf(stderr, "soak: the channel list does not import: %s\n", error.c_str());
        std::exit(1);
    }
    // The settings differ between the two images too, so that a settings write leaves a visible
    // trace: lamp 0 and slider 5 in the first, lamp 1 and slider 6 in the second.
    image.settings.txtDial[0] = which == 0 ? "123" : "*0#";
    image.settings.cmbLamp = which;
    image.settings.Slider1 = 5 + which;
    image.DataChanged = false;
    return image;
}

// The image a clone file of the radio's memory opens to.
Image ImageOfMemory(const emulator::RadioMemory& memory) {
    // Goes through the clone file decoder and not the link, so a read is compared with a result
    // that did not come from the transfer under test.
    std::string bytes;
    for (const std::string& line : emulator::CloneFileLines(memory)) {
        bytes += line + "\r\n";
    }
    Image image = StartUpImage(memory.Variant(), memory.KindA());
    DecodeCloneFile(image, bytes, OpenMode::StartUp);
    return image;
}

bool SameChannel(const Image& a, const Image& b, int channel) {
    return a.MemText[channel] == b.MemText[channel] && a.MemValue[channel] == b.MemValue[channel] &&
           a.MemFlag[channel] == b.MemFlag[channel];
}

// The blocks a whole write sends.
std::vector<int> WriteRange(Kind kind) {
    // Kept in the order the blocks are sent, since CheckWritten turns a command number into an
    // index here. The upper bounds are exclusive. The counts agree with TransferKinds for blocks
    // of 16 addresses: 0x1900 / 16 = 400 memory blocks, and 8 + 9 = 17 settings blocks, each with
    // one command before and one after.
    std::vector<int> addresses;
    const auto add = [&](int from, int to) {
        for (int a = from; a < to; a += emulator::kBlockSize) {
            addresses.push_back(a);
        }
    };
    if (kind == Kind::WriteMemory) {
        add(0x0200, 0x1B00);
    } else {
        add(0x00E0, 0x0160);
        add(0x1F00, 0x1F90);
    }
    return addresses;
}

// What the failure rules give (as the fault campaign has them).
Outcome ExpectedOutcome(const TransferKind& kind, std::optional<PlannedFault> fault) {
    // The order of these tests matters, as the first that fits decides. A dropped write still
    // counts as a success here: the transfer does not notice it, and only the radio's memory shows
    // it.
    if (!fault || fault->fault == Fault::DropWrite) {
        return Outcome::Success;
    }
    if (fault->fault == Fault::NoOk && kind.kind != Kind::WriteMemory &&
        kind.kind != Kind::WriteSettings && kind.kind != Kind::Identify) {
        return Outcome::Success;
    }
    if (kind.kind != Kind::Identify && fault->command == kind.endCommand) {
        return Outcome::Success; // the clone transfers ignore the end command's reply
    }
    // Must come before the last line: a hang-up at command 2 of an identify gives a communication
    // error, while one at command 2 of a memory read gives a port error.
    if (kind.kind == Kind::Identify && fault->command > 1) {
        return Outcome::CommunicationError;
    }
    return fault->fault == Fault::HangUp ? Outcome::ComPortError : Outcome::CommunicationError;
}

// The radio numbers its commands from its own start, while a planned fault counts within the
// transfer. After 40 earlier commands, a fault at command 3 is planned for number 43.
emulator::FaultPlan PlanOf(const PlannedFault& fault, int commandsBefore) {
    const int n = commandsBefore + fault.command;
    emulator::FaultPlan plan;
    switch (fault.fault) {
    case Fault::Short:
        plan.shortReplies.insert(n);
        break;
    case Fault::NoOk:
        plan.noOk.insert(n);
        break;
    case Fault::HangUp:
        plan.hangUps.insert(n);
        break;
    case Fault::DropWrite:
        plan.dropWrites.insert(n);
        break;
    case Fault::Silent:
        // This names the last command still answered, hence the one before the fault.
        plan.silentAfter = n - 1;
        break;
    case Fault::Flood:
        plan.floods.insert(n);
        break;
    }
    return plan;
}

// A folder that cannot be opened counts as 0. For /proc/self/fd the count includes the descriptor
// that the listing itself holds; it is there at each measurement, so comparisons still hold.
int CountEntries(const char* folder) {
    int count = 0;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error);
         it != std::filesystem::directory_iterator(); it.increment(error)) {
        ++count;
    }
    return count;
}

} // namespace

// Keeps what the transfer reports, for the checks afterwards. The finishing calls are counted and
// not just flagged, so that a missing call and a repeated one both show up.
struct Soak::Recorder : link::TransferObserver {
    std::vector<int> channels;
    std::vector<link::Block> written;
    int finished = 0;
    Outcome outcome = Outcome::Success;

    void OnPiece(const Piece& piece) override {
        if (const auto* channel = std::get_if<ChannelRecord>(&piece.record)) {
            channels.push_back(channel->channel);
        }
    }
    void OnBlockWritten(const link::Block& block) override { written.push_back(block); }
    void OnFinished(Outcome result) override {
        ++finished;
        outcome = result;
    }
};

// The end command's number is also the number of commands in a clean run. Writing memory takes 1 +
// 400 + 1 = 402; reading it has no command ahead of the blocks, so 401.
const std::vector<TransferKind>& TransferKinds() {
    static const std::vector<TransferKind> kinds = {{Kind::ReadMemory, "read-memory", 401},
                                                    {Kind::WriteMemory, "write-memory", 402},
                                                    {Kind::ReadSettings, "read-settings", 16},
                                                    {Kind::WriteSettings, "write-settings", 19},
                                                    {Kind::Identify, "identify", 3}};
    return kinds;
}

// The names are looked up by enum value and must keep the order of Fault.
const char* FaultName(Fault fault) {
    static const char* const names[kFaultKinds] = {"short",      "no-ok",  "hangup",
                                                   "drop-write", "silent", "flood"};
    return names[static_cast<size_t>(fault)];
}

// Command 1 of a write or an identify asks for the model, and the commands between it and the end
// command of a write carry blocks. For write-settings a dropped write can strike 2 to 18, a
// missing OK 1 to 18, and the other faults 1 to 19. The list is empty for a dropped write or a
// missing OK in a read, so callers must allow for that.
std::vector<int> CommandsFor(const TransferKind& kind, Fault fault) {
    std::vector<int> commands;
    const bool writes = kind.kind == Kind::WriteMemory || kind.kind == Kind::WriteSettings;
    for (int n = 1; n <= kind.endCommand; ++n) {
        const bool write = writes && n > 1 && n < kind.endCommand;
        const bool identify = (writes || kind.kind == Kind::Identify) && n == 1;
        if ((fault == Fault::DropWrite && !write) ||
            (fault == Fault::NoOk && !write && !identify)) {
            continue;
        }
        commands.push_back(n);
    }
    return commands;
}

Resources MeasureResources() {
    // Freed memory the allocator still holds is no leak: give it back first
    // (a flood's reply grows to many megabytes and raises glibc's threshold
    // for giving memory back by itself).
    malloc_trim(0);
    Resources r;
    r.fds = CountEntries("/proc/self/fd");
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("Threads:")) {
            // The number conversion skips the blanks after the label and stops at the unit. A
            // label that is not found leaves its figure at 0.
            r.threads = std::stoi(line.substr(8));
        } else if (line.starts_with("VmRSS:")) {
            r.rssKib = std::stol(line.substr(6));
        }
    }
    return r;
}

// The port takes its path from the member, as the parameter has been moved from by then. The held
// memory must be filled before ReplaceRadio, which builds the first radio from it.
Soak::Soak(std::string linkPath)
    : linkPath_(std::move(linkPath)), port_(linkPath_),
      link_(port_), sources_{SourceImage(0), SourceImage(1)} {
    held_ = emulator::MemoryFromImage(sources_[0]);
    ReplaceRadio();
}

// The memory is saved before the old radio goes, and the port is closed because it may still be
// open on the old radio's terminal. The old radio is destroyed before the new one opens, as both
// use the same path. The new radio starts with an empty command log and no faults, so command
// numbers begin again.
void Soak::ReplaceRadio() {
    if (radio_) {
        held_ = radio_->Memory();
    }
    port_.Close();
    radio_.reset();
    radio_ = std::make_unique<emulator::VirtualRadio>(held_, emulator::RadioOptions{});
    std::string error;
    if (!radio_->Open(linkPath_, error)) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        std::exit(1);
    }
    radio_->Start();
}

// Counts each failure but prints the first 20 only, so one recurring fault does not bury the
// output.
void Soak::Fail(const std::string& what) {
    if (++failures_ <= 20) {
        std::printf("transfer %zu: %s\n", transfers_, what.c_str());
    }
}

void Soak::Run(const TransferKind& kind, std::optional<PlannedFault> fault) {
    ++transfers_;
    // The command count and the memory are taken before the transfer starts; the fault's number,
    // the count of commands sent and the check of unwritten blocks all rest on them.
    const int before = static_cast<int>(radio_->Commands().size());
    const emulator::RadioMemory memoryBefore = radio_->Memory();
    if (fault) {
        radio_->SetFaults(PlanOf(*fault, before));
    }
    const Outcome expected = ExpectedOutcome(kind, fault);
    const std::string what =
        std::string(kind.name) + (fault ? std::string(" with ") + FaultName(fault->fault) + "=" +
                                              std::to_string(fault->command)
                                        : std::string());

    Image image;
    switch (kind.kind) {
    case Kind::ReadMemory:
    case Kind::ReadSettings:
        image = StartUpImage(1, true);
        break;
    case Kind::Identify:
        // Starts from a model and kind other than the (1, true) of the source images, so that a
        // correct result has to come from the radio's answer.
        image = StartUpImage(0, false);
        break;
    default:
        // Both kinds of write share this counter and take the two source images by turns.
        image = sources_[static_cast<size_t>(writes_++ % 2)];
        break;
    }
    // A copy from before the transfer, to show what a failed read must have left alone.
    const Image start = image;
    Recorder recorder;
    Outcome outcome = Outcome::Success;
    switch (kind.kind) {
    case Kind::ReadMemory:
        outcome = link::ReadMemory(link_, image, recorder);
        break;
    case Kind::WriteMemory:
        outcome = link::WriteMemory(link_, image, recorder);
        break;
    case Kind::ReadSettings:
        outcome = link::ReadSettings(link_, image, recorder);
        break;
    case Kind::WriteSettings:
        outcome = link::WriteSettings(link_, image, recorder);
        break;
    case Kind::Identify:
        outcome = link::IdentifyModel(link_, image, recorder);
        break;
    }

    if (outcome != expected) {
        Fail(what + ": \"" + link::OutcomeMessage(outcome) + "\" (" +
             std::to_string(static_cast<int>(outcome)) + "), expected \"" +
             link::OutcomeMessage(expected) + "\"");
    }
    if (recorder.finished != 1 || recorder.outcome != outcome) {
        Fail(what + ": the observer was not told the outcome once");
    }
    const auto commands = radio_->Commands();
    const int sent = static_cast<int>(commands.size()) - before;
    // A failing transfer must stop at the command that was struck: a short reply to command 7 of a
    // memory read means 7 commands sent, not 401. After a hang-up the count is not checked.
    const int expectedSent =
        !fault || expected == Outcome::Success ? kind.endCommand : fault->command;
    if (!radio_->HungUp() && sent != expectedSent) {
        Fail(what + ": " + std::to_string(sent) + " commands, expected " +
             std::to_string(expectedSent));
    }

    // Taken from the expected outcome, not the actual one, so a wrong outcome does not relax the
    // checks that follow.
    const bool complete = expected == Outcome::Success;
    switch (kind.kind) {
    case Kind::ReadMemory:
    case Kind::ReadSettings:
        CheckRead(kind, image, start, recorder, complete);
        if (complete || kind.kind == Kind::ReadMemory) {
            break;
        }
        // Reached only when a settings read was to fail, a case in which CheckRead compares
        // nothing.
        for (int c = 0; c < kChannelCount; ++c) {
            if (!SameChannel(image, start, c)) {
                Fail(what + ": Read Settings changed channel " + std::to_string(c));
                break;
            }
        }
        break;
    case Kind::WriteMemory:
    case Kind::WriteSettings:
        CheckWritten(kind, image, memoryBefore, recorder, fault, complete);
        break;
    case Kind::Identify:
        if (complete &&
            (image.settings.opbModel != held_.Variant() || image.CloneKindA != held_.KindA())) {
            Fail(what + ": identified the wrong model or kind");
        }
        break;
    }
    // Comes last, because recovery may replace the radio whose log and memory the checks have just
    // read.
    if (fault) {
        Recover(fault);
    }
}

void Soak::CheckRead(const TransferKind& kind, const Image& image, const Image& before,
                     const Recorder& recorder, bool complete) {
    const Image radio = ImageOfMemory(radio_->Memory());
    if (kind.kind == Kind::ReadMemory) {
        // After a failure at command n, the channels before it are in.
        const int read = complete ? kChannelCount : static_cast<int>(recorder.channels.size());
        // Takes the channels to arrive in order from 0. If three were reported before the failure,
        // channels 0 to 2 must match the radio and those from 3 on must be as they were before.
        for (int c = 0; c < kChannelCount; ++c) {
            if (!SameChannel(image, c < read ? radio : before, c)) {
                Fail(std::string("read-memory: channel ") + std::to_string(c) +
                     (c < read ? " is not the radio's" : " changed"));
                return;
            }
        }
        return;
    }
    // A failed settings read has no defined partial result to compare here.
    if (!complete) {
        return;
    }
    for (int row = 0; row < 2; ++row) {
        if (image.VfoText[row] != radio.VfoText[row] ||
            image.VfoValue[row] != radio.VfoValue[row]) {
            Fail("read-settings: VFO row " + std::to_string(row) + " is not the radio's");
        }
    }
    if (image.SettingsLine1 != radio.SettingsLine1 || image.SettingsLine2 != radio.SettingsLine2 ||
        image.settings.txtDial != radio.settings.txtDial) {
        Fail("read-settings: the settings are not the radio's");
    }
}

void Soak::CheckWritten(const TransferKind& kind, const Image& image,
                        const emulator::RadioMemory& before, const Recorder& recorder,
                        std::optional<PlannedFault> fault, bool complete) {
    const std::vector<int> range = WriteRange(kind.kind);
    // A dropped write is included: the transfer completes, so its block must be reported as
    // written like the others.
    if (complete && recorder.written.size() != range.size()) {
        Fail(std::string(kind.name) + ": " + std::to_string(recorder.written.size()) +
             " blocks written");
    }
    const emulator::RadioMemory intended = emulator::MemoryFromImage(image);
    const emulator::RadioMemory now = radio_->Memory();
    std::set<int> accepted;
    for (const link::Block& block : recorder.written) {
        accepted.insert(block.address);
        if (block.digits != intended.BlockDigits(block.address)) {
            Fail(std::string(kind.name) + ": block " + link::AddressText(block.address) +
                 " sent is not the image's");
            return;
        }
    }
    // The block a write fault struck: dropped, or for a failure the one
    // whose answer was lost (stored or not, by the fault).
    int struck = -1;
    if (fault && (fault->fault == Fault::DropWrite || !complete) && fault->command >= 2 &&
        fault->command - 2 < static_cast<int>(range.size())) {
        // Command 1 comes before the blocks, so command 2 carries the first of them, index 0.
        // Command 5 of a settings write thus strikes index 3, the block at 0x0110. A fault at
        // command 1 strikes no block.
        struck = range[static_cast<size_t>(fault->command - 2)];
    }
    // Goes through the whole range, not just the reported blocks, so a block changed without a
    // report is found as well. Reported blocks must hold the new digits and the others the old
    // ones; the struck block may hold either.
    for (const int address : range) {
        const std::string held = now.BlockDigits(address);
        const bool ok =
            address == struck
                ? (held == before.BlockDigits(address) || held == intended.BlockDigits(address))
                : held == (accepted.count(address) ? intended : before).BlockDigits(address);
        if (!ok) {
            Fail(std::string(kind.name) + ": the radio holds the wrong block " +
                 link::AddressText(address));
            return;
        }
    }
}

// Needs a fault to be set, as Run ensures. After a hang-up the new radio has no faults, so there
// is nothing more to clear.
void Soak::Recover(std::optional<PlannedFault> fault) {
    if (radio_->HungUp()) {
        ReplaceRadio();
        return;
    }
    radio_->SetFaults({});
    if (fault->fault == Fault::Flood && port_.IsOpen()) {
        // A flood goes on until the radio hears from the computer again (an
        // empty line, which it otherwise ignores); what it sent until then is
        // taken off the line, until the line has been quiet for a while.
        port_.Write("\r");
        std::string stale;
        // Each pass sets a new deadline 50 ms ahead, so the loop ends after 50 ms without data or
        // when reading fails. Leftover bytes would otherwise be taken for the reply to the next
        // transfer's first command.
        while (port_.WaitForData(link::Clock::now() + std::chrono::milliseconds(50), 1) ==
                   link::WaitResult::DataArrived &&
               port_.ReadAvailable(stale)) {
            // Emptied on each pass, so that a long flood does not pile up in memory.
            stale.clear();
        }
    }
}

} // namespace tq::soak
