// A main window over a fresh image, with its port file, placement store and
// clone files in a temporary folder, and prompts answered by a script.
#pragma once

#include "ScriptedPrompts.h"
#include "files/CloneFile.h"
#include "tests/support/WindowWidgets.h"
#include "ui/AppState.h"
#include "ui/frmMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tq::ui::test {

// window is declared last and so destroyed first, while the state, prompts and strings passed to
// it still exist. The temporary folder is removed with its contents.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        const std::filesystem::path root = QFile::encodeName(folder.path()).toStdString();
        state.programDir = root / "bin";
        state.configDir = root / "config";
        // Only the program folder is created; configDir names a folder that does not exist yet.
        std::filesystem::create_directories(state.programDir);
        state.placementFile = folder.filePath(QStringLiteral("placement.ini"));
    }

    // The strings and the image tables are prepared before the window is built on them, then the
    // two load steps run in order. The fixture owns the window, and a second call replaces it.
    frmMain& Load(Language language = Language::English) {
        strings = StringTable::Builtin(language);
        InitDataTables(state.image);
        window = std::make_unique<frmMain>(state, prompts, strings);
        window->LoadBeforeHold();
        window->LoadAfterHold();
        return *window;
    }

    QString PathOf(const QString& name) const { return folder.filePath(name); }
    std::string LocalPathOf(const QString& name) const {
        return QFile::encodeName(PathOf(name)).toStdString();
    }

    // A clone file written from a separate image: channel 5 in use at
    // 145.5 MHz, the volume at 7 and dialer memory M2 "12A*".
    QString WriteSampleFile(const QString& name, int variant = 0, bool kindA = false) {
        Image sample;
        InitDataTables(sample);
        SetMemTemplate(sample);
        SetVFODefault(sample);
        sample.settings.opbModel = variant;
        sample.CloneKindA = kindA;
        sample.settings.Slider1 = 7;
        sample.settings.cmbTOT = 3;
        sample.settings.txtDial[1] = "12A*";
        // A channel in use needs its flag, its numeric value and its text, so the three are set
        // together.
        sample.MemFlag[5] = true;
        sample.MemValue[5][ColFreq] = 145.5;
        sample.MemText[5][ColFreq] = "145.5000";
        // EXPECT is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_EQ(WriteCloneFile(sample, LocalPathOf(name)), FileResult::Ok);
        return PathOf(name);
    }

    static std::vector<std::string> ReadLines(const QString& path) {
        std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            // A binary read leaves the '\r' of a "\r\n" ending in place, so it is cut here:
            // "ab\r\n" gives "ab".
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines.push_back(line);
        }
        return lines;
    }

    static void WriteLines(const QString& path, const std::vector<std::string>& lines) {
        // Binary mode keeps Windows from turning "\r\n" into "\r\r\n".
        std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
        for (const std::string& line : lines) {
            out << line << "\r\n";
        }
    }

    QTemporaryDir folder;
    AppState state;
    ScriptedPrompts prompts;
    StringTable strings = StringTable::Builtin(Language::English);
    std::unique_ptr<frmMain> window;
};

} // namespace tq::ui::test
