// What the start offers back once the window is shown: the recovery copies
// of windows that ended without saving (Restore, Save As..., Discard or
// Later), and writes to the radio that began and never ended (write the
// backup again, all or the part that was being written, or read the radio
// first). A copy that does not decode is set aside and reported.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

namespace tq {
struct FoundCopy;
struct InterruptedWrite;
} // namespace tq

namespace tq::ui {

class Prompts;
class RecoveryCopy;
class frmMain;

class RecoveryOffer {
    Q_DECLARE_TR_FUNCTIONS(RecoveryOffer)
public:
    // own: the window's own recovery copy, which is never offered and is
    // written at once when work is restored.
    RecoveryOffer(frmMain& window, Prompts& prompts, RecoveryCopy& own, std::string recoveryFolder,
                  std::string backupFolder);

    // Offers everything found, one box each: the copies, oldest first, then
    // the interrupted writes, newest first.
    void Run();

    // The texts of the boxes (a time as "2026-12-19 21:14").
    static QString CopyText(const FoundCopy& copy);
    static QString WriteText(const InterruptedWrite& write);

private:
    void OfferCopy(const FoundCopy& copy);
    void OfferWrite(const InterruptedWrite& write);
    bool RestoreCopy(const FoundCopy& copy);
    bool SaveCopyAs(const FoundCopy& copy);
    void ReportUnreadable(const FoundCopy& copy);

    frmMain& window_;
    Prompts& prompts_;
    RecoveryCopy& own_;
    std::string recoveryFolder_;
    std::string backupFolder_;
};

// Keeps the recovery copy of window's work in the recovery folder, removed
// when the window unloads, and, once the window is shown, offers what an
// earlier run left.
void AttachRecovery(frmMain& window, Prompts& prompts);

} // namespace tq::ui
