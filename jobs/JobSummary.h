// The one line a finished radio job ends with: what ran, how it ended, where
// it stopped and what it moved, e.g. "Read Memory failed at channel 57:
// Communication Error; channels 0-56 were read". tq380ctl prints the English
// line; the window translates these very templates and gets the same line in
// its language.
#pragma once

#include "jobs/RadioJob.h"

#include <functional>
#include <string>
#include <vector>

namespace tq::jobs {

namespace summary {
// What ran.
inline constexpr const char* kReadSettings = "Read Settings";
inline constexpr const char* kReadMemory = "Read Memory";
inline constexpr const char* kReadAll = "Read ALL";
inline constexpr const char* kWriteSettings = "Write Settings";
inline constexpr const char* kWriteMemory = "Write Memory";
inline constexpr const char* kWriteAll = "Write ALL";
inline constexpr const char* kAutoSelect = "Auto Select";
inline constexpr const char* kCompare = "Compare with Radio";
// How it ended: %1 is what ran.
inline constexpr const char* kFinished = "%1 finished";
inline constexpr const char* kFinishedMoving = "%1 finished: %2";
inline constexpr const char* kFinishedVerified = "%1 finished and verified";
inline constexpr const char* kFailed = "%1 failed: %2";
inline constexpr const char* kFailedAtChannel = "%1 failed at channel %2: %3";
inline constexpr const char* kFailedInSettings = "%1 failed in the settings: %2";
inline constexpr const char* kFailedAtModelCheck = "%1 failed at the model check: %2";
inline constexpr const char* kFailedInReadBack = "%1 failed in the read-back: %2";
inline constexpr const char* kCancelledAtChannel = "%1 cancelled at channel %2";
inline constexpr const char* kIdentified = "%1: %2, image kind %3";
// What it moved.
inline constexpr const char* kSettings = "settings";
inline constexpr const char* kAllChannels = "%1 channels";
inline constexpr const char* kChannelRange = "channels 0-%1";
inline constexpr const char* kFirstChannel = "channel 0";
inline constexpr const char* kSettingsAnd = "settings and %1";
inline constexpr const char* kWereRead = "%1; %2 were read";
inline constexpr const char* kWasRead = "%1; %2 was read";
inline constexpr const char* kNothingRead = "%1; nothing was read";
inline constexpr const char* kWereWritten = "%1; %2 were written";
inline constexpr const char* kWasWritten = "%1; %2 was written";
inline constexpr const char* kNothingWritten = "%1; nothing was written";
inline constexpr const char* kWithBackup = "%1; backup %2";
} // namespace summary

// Gives the text to use for one of the templates above or for a condition's
// message (the English text itself, or its translation).
using SummaryWording = std::function<std::string(const char* english)>;

// The line for a job of `parts` that ended in `result`; empty for a changes
// write, which tells its own ending. Without wording, in English.
std::string SummaryLine(const JobResult& result, Parts parts,
                        const SummaryWording& wording = SummaryWording());

// Fills %1, %2, ... of a template, in one pass (a value holding "%2" stays).
std::string FillTemplate(const std::string& text, const std::vector<std::string>& values);

} // namespace tq::jobs
