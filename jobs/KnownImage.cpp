/*
 * Keeps an image for each radio part and joins the two into the base of a changes write. A Known
 * part is used when its model fits the image; otherwise, and for a part still in FromBackups, the
 * backup folder is searched, while Unknown bars that search until the part is remembered again.
 * The parts are resolved separately, so they may come from different sources, but if either is
 * missing there is no base.
 */
#include "jobs/KnownImage.h"

#include "core/ModelNames.h"
#include "core/Tables.h"
#include "files/Backups.h"
#include "files/CloneFile.h"
#include "link/ChangesWrite.h"

#include <algorithm>

namespace tq::jobs {

namespace {

bool Covers(BackupWhat what, RadioPart part) {
    switch (what) {
    case BackupWhat::All:
    case BackupWhat::WrittenAll:
        return true;
    case BackupWhat::Settings:
    case BackupWhat::WrittenSettings:
        return part == RadioPart::Settings;
    case BackupWhat::Memory:
    case BackupWhat::WrittenMemory:
        return part == RadioPart::Memory;
    }
    return false;
}

bool IsRead(BackupWhat what) {
    return what == BackupWhat::Settings || what == BackupWhat::Memory || what == BackupWhat::All;
}

std::string Describe(const BackupEntry& entry) {
    return entry.date + " (" + std::string(BackupWhatText(entry.what)) + ")";
}

} // namespace

void KnownImage::Remember(RadioPart part, const Image& image) {
    // The whole image is kept, not just the part, because BaseFor compares its model and kind
    // later.
    Of(part) = {State::Known, image};
}

void KnownImage::Forget(RadioPart part) {
    Of(part) = {State::Unknown, Image()};
}

void KnownImage::RememberBoth(const Image& base) {
    Remember(RadioPart::Settings, base);
    Remember(RadioPart::Memory, base);
}

std::optional<ChangesBase> KnownImage::BaseFor(const Image& image,
                                               const std::string& backupFolder) const {
    ChangesBase base;
    std::optional<Image> parts[2];
    const Part* known[2] = {&settings_, &memory_};
    for (int i = 0; i < 2; ++i) {
        const Part& part = *known[i];
        if (part.state == State::Known && link::IsSameRadioModel(image, part.image)) {
            parts[i] = part.image;
        } else if (part.state != State::Unknown && !backupFolder.empty()) {
            // Unknown stays unknown: every backup predates the write that failed.
            if (auto backup = BackupBase(i == 0 ? RadioPart::Settings : RadioPart::Memory, image,
                                         backupFolder)) {
                parts[i] = std::move(backup->first);
                // One backup of everything can serve both parts; its description is then listed
                // once.
                if (std::find(base.backups.begin(), base.backups.end(), backup->second) ==
                    base.backups.end()) {
                    base.backups.push_back(backup->second);
                }
            }
        }
        if (!parts[i]) {
            return std::nullopt;
        }
    }
    // The settings source supplies the whole image, model and kind included; only the three
    // channel arrays are then overwritten from the memory source.
    base.image = std::move(*parts[0]);
    const Image& memory = *parts[1];
    for (int row = 0; row < kChannelCount; ++row) {
        base.image.MemText[row] = memory.MemText[row];
        base.image.MemValue[row] = memory.MemValue[row];
        base.image.MemFlag[row] = memory.MemFlag[row];
    }
    return base;
}

std::optional<std::pair<Image, std::string>> BackupBase(RadioPart part, const Image& image,
                                                        const std::string& folder) {
    // The models a backup's name may give for the image's radio: a backup of
    // another radio is passed over by its name, without being read.
    std::vector<std::string> models;
    for (int variant = 0; variant < kVariantCount; ++variant) {
        // The start-up image gets the same kind as the image, so that only the variant decides the
        // match.
        if (link::IsSameRadioModel(image, StartUpImage(variant, image.CloneKindA))) {
            models.push_back("TQ-380" + std::string(ModelLetter(variant)));
        }
    }
    // The first usable entry ends the search, so this relies on the list running from newest to
    // oldest.
    for (const BackupEntry& entry : ListBackupNames(folder)) {
        if (!Covers(entry.what, part) ||
            std::find(models.begin(), models.end(), entry.model) == models.end()) {
            continue;
        }
        Image backup = StartUpImage();
        // The names compared above carry no image kind, so the file's content has the final say.
        if (ReadCloneFile(backup, entry.path, OpenMode::StartUp) != FileResult::Ok ||
            !link::IsSameRadioModel(image, backup)) {
            continue; // another radio's, or no longer readable
        }
        if (!IsRead(entry.what)) {
            // Checked only after the file proved to be this radio's, so a write to another radio
            // does not end the search. For memory, a newer backup of written settings was already
            // skipped by Covers, and an older memory read still counts; a newer backup of written
            // memory ends the search with nothing.
            return std::nullopt;
        }
        return std::pair{std::move(backup), Describe(entry)};
    }
    return std::nullopt;
}

} // namespace tq::jobs
