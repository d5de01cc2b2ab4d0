/*
 * Builds the translated line for a job's result by handing the job's summary function a callback
 * that looks up the English templates it is given. The table of texts serves the translation
 * tools, which need literals in the source; nothing here reads it at run time. A compile-time
 * check ties its literals to the texts the job uses, because the lookup goes by the English text
 * itself and a differing literal would leave that part untranslated.
 */
#include "ui/radio/OutcomeLine.h"

#include "jobs/JobSummary.h"

#include <QCoreApplication>
#include <string_view>
#include <utility>

namespace tq::ui {

namespace {

namespace s = jobs::summary;

// The job's templates and the conditions' messages, marked for translation
// here and checked against the job's own below.
constexpr std::pair<const char*, const char*> kTexts[] = {
    {s::kReadSettings, QT_TRANSLATE_NOOP("OutcomeLine", "Read Settings")},
    {s::kReadMemory, QT_TRANSLATE_NOOP("OutcomeLine", "Read Memory")},
    {s::kReadAll, QT_TRANSLATE_NOOP("OutcomeLine", "Read ALL")},
    {s::kWriteSettings, QT_TRANSLATE_NOOP("OutcomeLine", "Write Settings")},
    {s::kWriteMemory, QT_TRANSLATE_NOOP("OutcomeLine", "Write Memory")},
    {s::kWriteAll, QT_TRANSLATE_NOOP("OutcomeLine", "Write ALL")},
    {s::kAutoSelect, QT_TRANSLATE_NOOP("OutcomeLine", "Auto Select")},
    {s::kCompare, QT_TRANSLATE_NOOP("OutcomeLine", "Compare with Radio")},
    {s::kFinished, QT_TRANSLATE_NOOP("OutcomeLine", "%1 finished")},
    {s::kFinishedMoving, QT_TRANSLATE_NOOP("OutcomeLine", "%1 finished: %2")},
    {s::kFinishedVerified, QT_TRANSLATE_NOOP("OutcomeLine", "%1 finished and verified")},
    {s::kFailed, QT_TRANSLATE_NOOP("OutcomeLine", "%1 failed: %2")},
    {s::kFailedAtChannel, QT_TRANSLATE_NOOP("OutcomeLine", "%1 failed at channel %2: %3")},
    {s::kFailedInSettings, QT_TRANSLATE_NOOP("OutcomeLine", "%1 failed in the settings: %2")},
    {s::kFailedAtModelCheck, QT_TRANSLATE_NOOP("OutcomeLine", "%1 failed at the model check: %2")},
    {s::kFailedInReadBack, QT_TRANSLATE_NOOP("OutcomeLine", "%1 failed in the read-back: %2")},
    {s::kCancelledAtChannel, QT_TRANSLATE_NOOP("OutcomeLine", "%1 cancelled at channel %2")},
    {s::kIdentified, QT_TRANSLATE_NOOP("OutcomeLine", "%1: %2, image kind %3")},
    {s::kSettings, QT_TRANSLATE_NOOP("OutcomeLine", "settings")},
    {s::kAllChannels, QT_TRANSLATE_NOOP("OutcomeLine", "%1 channels")},
    {s::kChannelRange, QT_TRANSLATE_NOOP("OutcomeLine", "channels 0-%1")},
    {s::kFirstChannel, QT_TRANSLATE_NOOP("OutcomeLine", "channel 0")},
    {s::kSettingsAnd, QT_TRANSLATE_NOOP("OutcomeLine", "settings and %1")},
    {s::kWereRead, QT_TRANSLATE_NOOP("OutcomeLine", "%1; %2 were read")},
    {s::kWasRead, QT_TRANSLATE_NOOP("OutcomeLine", "%1; %2 was read")},
    {s::kNothingRead, QT_TRANSLATE_NOOP("OutcomeLine", "%1; nothing was read")},
    {s::kWereWritten, QT_TRANSLATE_NOOP("OutcomeLine", "%1; %2 were written")},
    {s::kWasWritten, QT_TRANSLATE_NOOP("OutcomeLine", "%1; %2 was written")},
    {s::kNothingWritten, QT_TRANSLATE_NOOP("OutcomeLine", "%1; nothing was written")},
    {s::kWithBackup, QT_TRANSLATE_NOOP("OutcomeLine", "%1; backup %2")},
    {"Communication Error", QT_TRANSLATE_NOOP("OutcomeLine", "Communication Error")},
    {"COM Port Error", QT_TRANSLATE_NOOP("OutcomeLine", "COM Port Error")},
    {"Verify Error", QT_TRANSLATE_NOOP("OutcomeLine", "Verify Error")},
    {"Model Mismatch", QT_TRANSLATE_NOOP("OutcomeLine", "Model Mismatch")},
};

// Compares the contents through string_view, since comparing the two char pointers would compare
// addresses. One differing character, such as "%1 finished" beside "%1 finished.", makes the
// result false.
constexpr bool SameTexts() {
    for (const auto& [job, marked] : kTexts) {
        if (std::string_view(job) != std::string_view(marked)) {
            return false;
        }
    }
    return true;
}
// Stops the build when a template is reworded on one side alone. The literal in the table has to
// change with it, and so do the translations keyed by the old wording.
static_assert(SameTexts(), "the marked texts are the job's templates");

} // namespace

// The context given to translate must stay the one in the table's marks, or no translation is
// found. For a text without a translation translate returns the English, so the line is complete
// in any language.
QString OutcomeLine(const jobs::JobResult& result, jobs::Parts parts) {
    return QString::fromStdString(jobs::SummaryLine(result, parts, [](const char* english) {
        return QCoreApplication::translate("OutcomeLine", english).toStdString();
    }));
}

} // namespace tq::ui
