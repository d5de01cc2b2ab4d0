/*
 * Builds the closing line of a job by nesting templates. SummaryLine fills a title and a condition
 * into an ending, puts that ending as %1 into a sentence on what was moved, and may wrap the
 * result once more to name a backup. Fixed texts pass through Line, which applies the caller's
 * wording before FillTemplate inserts the values, so a translation may reorder the placeholders.
 * The result is only read.
 */
#include "jobs/JobSummary.h"

#include "core/ModelNames.h"

namespace tq::jobs {

namespace {

class Line {
public:
    explicit Line(const SummaryWording& wording) : wording_(wording) {}

    std::string Text(const char* english) const {
        // An empty std::function tests false here; calling it would throw.
        return wording_ ? wording_(english) : std::string(english);
    }
    std::string Fill(const char* english, const std::vector<std::string>& values) const {
        return FillTemplate(Text(english), values);
    }

private:
    // Held by reference, so the wording must outlive the Line. In SummaryLine even a defaulted
    // argument does, as it lives until the call's full expression ends.
    const SummaryWording& wording_;
};

const char* TitleOf(JobKind kind, Parts parts) {
    const bool all = parts.settings && parts.memory;
    switch (kind) {
    case JobKind::Read:
        return all            ? summary::kReadAll
               : parts.memory ? summary::kReadMemory
                              : summary::kReadSettings;
    case JobKind::Write:
        return all            ? summary::kWriteAll
               : parts.memory ? summary::kWriteMemory
                              : summary::kWriteSettings;
    case JobKind::Identify:
        return summary::kAutoSelect;
    case JobKind::Compare:
        return summary::kCompare;
    case JobKind::WriteChanges:
        // SummaryLine returns before it asks for this title.
        break;
    }
    return "";
}

// The channels 0..count-1, or nothing.
std::string ChannelsText(const Line& line, int count) {
    if (count >= kChannelCount) {
        return line.Fill(summary::kAllChannels, {std::to_string(count)});
    }
    if (count == 1) {
        return line.Text(summary::kFirstChannel);
    }
    // The last channel is count - 1, so 57 gives "channels 0-56". Zero gives an empty text, which
    // the callers take as no channels moved.
    return count > 1 ? line.Fill(summary::kChannelRange, {std::to_string(count - 1)}) : "";
}

// What the job moved, as a list ("settings and channels 0-56"); `single`
// says whether it is one thing.
std::string MovedText(const Line& line, bool settings, int channels, bool& single) {
    const std::string list = ChannelsText(line, channels);
    // Chooses between "was" and "were" later: "settings" takes the plural, so only channel 0 on
    // its own is single.
    single = !settings && channels == 1;
    if (settings && !list.empty()) {
        return line.Fill(summary::kSettingsAnd, {list});
    }
    return settings ? line.Text(summary::kSettings) : list;
}

std::string BackupName(const BackupNote& backup) {
    if (!backup.attempted || !backup.saved) {
        return "";
    }
    const size_t slash = backup.path.find_last_of('/');
    return slash == std::string::npos ? backup.path : backup.path.substr(slash + 1);
}

bool SettingsMoved(const JobResult& result, bool reading) {
    const PartResult& part = result.settings;
    if (reading) {
        // A settings read that failed partway counts as nothing read, whereas a memory read still
        // reports its full channels.
        return part.state == PartState::Done;
    }
    // A written part that read back otherwise was still written.
    return part.state != PartState::NotAttempted && part.outcome == link::Outcome::Success;
}

bool Verified(const JobResult& result) {
    // A read-back result sits in the job when all was verified at the end, or in a part when each
    // was verified in turn. Its presence shows only that a read-back ran; the condition shows that
    // it found no difference.
    return result.condition == Condition::Success &&
           (result.verify || result.settings.verify || result.memory.verify);
}

} // namespace

std::string FillTemplate(const std::string& text, const std::vector<std::string>& values) {
    std::string filled;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(text[i + 1] - '1');
            // A placeholder without a value falls through and is copied as it stands: with two
            // values, "%3" stays "%3".
            if (index < values.size()) {
                filled += values[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

std::string SummaryLine(const JobResult& result, Parts parts, const SummaryWording& wording) {
    const Line line(wording);
    if (result.kind == JobKind::WriteChanges) {
        return "";
    }
    const std::string title = line.Text(TitleOf(result.kind, parts));
    const std::string condition = line.Text(ConditionMessage(result.condition));
    if (result.kind == JobKind::Identify) {
        // A job whose identify step was declined has condition Success but no model check, so both
        // are tested before the check is dereferenced.
        if (result.condition != Condition::Success || !result.modelCheck) {
            return line.Fill(summary::kFailed, {title, condition});
        }
        return line.Fill(summary::kIdentified,
                         {title, std::string(ModelCaption(result.modelCheck->radioVariant)),
                          result.modelCheck->radioKindA ? "A" : "0"});
    }
    const bool reading = result.kind != JobKind::Write;
    const bool stopped = result.memory.state == PartState::Stopped;

    // How it ended, and where.
    std::string ending;
    // Tested first because a job ended by the model check has attempted neither part, and the next
    // branch looks for a part to blame.
    if (result.ModelCheckFailed() || result.ModelMismatched()) {
        ending = line.Fill(summary::kFailedAtModelCheck, {title, condition});
    } else if (result.condition != Condition::Success) {
        // Settings run before memory and the job keeps its first failure, so this picks the part
        // that the condition came from.
        const bool settingsFirst = result.settings.condition() != Condition::Success;
        const PartResult& part = settingsFirst ? result.settings : result.memory;
        if (part.outcome == link::Outcome::PortNotOpened) {
            ending = line.Fill(summary::kFailed, {title, condition});
        } else if (part.outcome == link::Outcome::Success) {
            // The part itself went through, so the failure came from reading back. A read-back
            // after all parts also lands here, through the memory part.
            ending = line.Fill(summary::kFailedInReadBack, {title, condition});
        } else if (!settingsFirst) {
            // The count of finished channels is also the number of the next one: with 0-56 done,
            // the count is 57 and the job failed at channel 57.
            ending = line.Fill(summary::kFailedAtChannel,
                               {title, std::to_string(result.memory.channels), condition});
        } else {
            // When only settings were asked for, the title already says where it failed.
            ending = line.Fill(parts.memory ? summary::kFailedInSettings : summary::kFailed,
                               {title, condition});
        }
    } else if (stopped) {
        // A stopped memory read keeps a successful outcome, so only its state tells it from a
        // finished one.
        ending = line.Fill(summary::kCancelledAtChannel,
                           {title, std::to_string(result.memory.channels)});
    }

    bool single = false;
    const std::string moved =
        MovedText(line, SettingsMoved(result, reading), result.memory.channels, single);
    std::string text;
    if (ending.empty()) {
        if (!reading) {
            // A write that finished moved all it was asked to, so the title is enough and the line
            // ends here.
            return line.Fill(Verified(result) ? summary::kFinishedVerified : summary::kFinished,
                             {title});
        }
        text = line.Fill(summary::kFinishedMoving, {title, moved});
    } else if (moved.empty()) {
        text = line.Fill(reading ? summary::kNothingRead : summary::kNothingWritten, {ending});
    } else if (single) {
        text = line.Fill(reading ? summary::kWasRead : summary::kWasWritten, {ending, moved});
    } else {
        text = line.Fill(reading ? summary::kWereRead : summary::kWereWritten, {ending, moved});
    }
    // A write's backup is left out, since it holds what was about to be sent and not what the job
    // read.
    if (const std::string backup = BackupName(result.backup); reading && !backup.empty()) {
        text = line.Fill(summary::kWithBackup, {text, backup});
    }
    return text;
}

} // namespace tq::jobs
