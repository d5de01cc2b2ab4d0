// The reasons of the CSV import in the window: English exactly as tq380ctl
// prints them; in Japanese the template translated with every value of the
// file put in as it stands, in the import report, in the lines of a list that
// cannot be imported and in a refused paste.
#include "WindowFixture.h"
#include "core/Printable.h"
#include "files/CsvAdapt.h"
#include "tests/support/EditMenuWidgets.h"
#include "ui/ChannelGrids.h"
#include "ui/CsvImport.h"
#include "ui/CsvReasons.h"
#include "ui/Translations.h"
#include "ui/dlgImportReport.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <set>

namespace tq::ui::test {
namespace {

// A list of another radio with cells adapted and rows left out.
const std::string kMixedList = "Location,Name,Frequency,Power,Mode\r\n"
                               "3,Calling,146.52,5.0W,NFM\r\n"
                               "4,UHF,446.0,0.5W,FM\r\n"
                               "5,low,145.5,0.5W,AM\r\n"
                               "6,ok,145.5\r\n"
                               "7,x,abc,0.5W,FM\r\n";

QStringList Places(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%(\\d)"));
    QStringList found;
    for (auto it = place.globalMatch(text); it.hasNext();) {
        found.append(it.next().captured(1));
    }
    found.sort();
    found.removeDuplicates();
    return found;
}

TEST(CsvReasonTexts, MarkedTemplatesAreTheTemplatesOfFiles) {
    const auto marked = MarkedCsvReasons();
    const auto templates = CsvReasonTemplates();
    EXPECT_EQ(std::set<std::string>(marked.begin(), marked.end()),
              std::set<std::string>(templates.begin(), templates.end()));
}

// Without a translation every text is the command line's, byte for byte.
TEST(CsvReasonTexts, EnglishIsWhatTheCommandLinePrints) {
    const Translations english(Language::English);
    Image image;
    InitDataTables(image);
    const CsvAdaptResult result = AdaptChannelsCsv(image, kMixedList);
    const ImportPreview preview = PreviewCsvImport(image, kMixedList, {});
    ASSERT_EQ(preview.report.size(), result.report.size());
    ASSERT_GE(preview.report.size(), 6u);
    for (std::size_t i = 0; i < result.report.size(); ++i) {
        const CsvReportLine& entry = result.report[i];
        SCOPED_TRACE(entry.why.Text());
        EXPECT_EQ(preview.report[i].reason.toStdString(), Printable(entry.why.Text()));
        EXPECT_EQ(preview.report[i].text.toStdString(), CsvReportLineText(entry));
        EXPECT_EQ(CsvReasonText(entry.why).toStdString(), entry.why.Text());
    }
    const std::string refusal = "line 3, column 2 (Frequency): \"x\" is outside the band (a-b)";
    EXPECT_EQ(WithCsvReasonTranslated(refusal, {kReasonOutsideBand, {"(a-b)"}}).toStdString(),
              refusal);
}

class JapaneseReasonsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(translations.Installed());
    }
    Translations translations{Language::Japanese};
};

// A translation that lost a place would drop a value of the file, one with a
// place of its own would show it unfilled.
TEST_F(JapaneseReasonsTest, EveryTemplateHasJapaneseWithTheSamePlaces) {
    for (const char* pattern : CsvReasonTemplates()) {
        SCOPED_TRACE(pattern);
        const QString source = QString::fromLatin1(pattern);
        const QString japanese = QCoreApplication::translate("CsvReason", pattern);
        EXPECT_NE(japanese, source);
        EXPECT_EQ(Places(japanese), Places(source));
        // Each value appears in the text shown.
        std::vector<std::string> values;
        for (int place = 1; place <= 9; ++place) {
            values.push_back("<value " + std::to_string(place) + ">");
        }
        const QString shown = CsvReasonText({pattern, values});
        for (const QString& place : Places(source)) {
            EXPECT_TRUE(shown.contains(QStringLiteral("<value %1>").arg(place)))
                << shown.toStdString();
        }
        EXPECT_FALSE(shown.contains(QLatin1Char('%'))) << shown.toStdString();
    }
}

TEST_F(JapaneseReasonsTest, TheImportReportGivesItsReasonsInJapanese) {
    frmMain& window = Load(Language::Japanese);
    const QString path = PathOf(QStringLiteral("other.csv"));
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << kMixedList;
    prompts.dialogAnswers.push_back([](QDialog& dialog) {
        auto* report = dynamic_cast<dlgImportReport*>(&dialog);
        EXPECT_NE(report, nullptr);
        if (report == nullptr) {
            return QDialog::Rejected;
        }
        const char* const expected[][3] = {
            {"2", "Calling", "変換して取り込む: 6 文字に切り詰めて「CALLIN」にします"},
            {"2", "NFM",
             "変換して取り込む: この無線機のただ一つの FM モードである FM として扱います"},
            {"2", "5.0W", "変換して取り込む: ファイル内の出力の大きさの順から High にします"},
            {"3", "446.0", "取り込まない: バンド (136.000-173.995MHz) の範囲外です"},
            {"4", "AM", "取り込まない: この無線機にないモードです (FM のみ)"},
            {"5", "", "取り込まない: フィールドが 3 個あります。見出し行は 5 個です"},
            {"6", "abc", "取り込まない: MHz 単位の周波数ではありません"},
        };
        EXPECT_EQ(report->grdReport->rowCount(), static_cast<int>(std::size(expected)));
        for (int r = 0; r < report->grdReport->rowCount() && r < int(std::size(expected)); ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(report->grdReport->item(r, 0)->text(), expected[r][0]);
            EXPECT_EQ(report->grdReport->item(r, 2)->text(), QString::fromUtf8(expected[r][1]));
            EXPECT_EQ(report->grdReport->item(r, 3)->text(), QString::fromUtf8(expected[r][2]));
        }
        // Filling from a channel: the channel is a value put into the Japanese.
        report->chkPack->setChecked(true);
        report->spnStart->setValue(40);
        EXPECT_EQ(report->grdReport->item(0, 3)->text(),
                  QString::fromUtf8("変換して取り込む: チャンネル 40 に入れます"));
        return QDialog::Rejected;
    });
    window.ImportCsvFile(path);
    EXPECT_EQ(prompts.dialogsRun, 1);

    // A list of which nothing comes in: its lines keep the command line's
    // places, with the action and the reason in Japanese.
    std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary)
        << "Location,Frequency\r\n200,146.52\r\n";
    window.ImportCsvFile(path);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].informativeText.startsWith(
        QDir::toNativeSeparators(path) +
        QString::fromUtf8(": line 2, column 1 (Location): \"200\" 取り込まない: 0 から 199 "
                          "のチャンネル番号ではありません (「詰めて入れる開始チャンネル」"
                          "を使うと空きチャンネルに詰めて入れます)\n")))
        << prompts.shown[0].informativeText.toStdString();
}

TEST_F(JapaneseReasonsTest, ARefusedPasteGivesItsReasonInJapanese) {
    frmMain& window = Load(Language::Japanese);
    WindowWidgets(window).TabStrip1->setCurrentIndex(2); // the memory page, where Paste is
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Name\tFrequency\tDuplex\nA\t145.5\t\nB\t145.6\tsplit\n"));
    window.MSFlexGrid1().SelectRows({10}, 10);
    EditMenuWidgets(window).mnuEditPaste->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(
        prompts.shown[0].text,
        QString::fromUtf8("チャンネルを貼り付けられません: 貼り付けの 2 行目 (チャンネル 11), "
                          "column 3 (Duplex): \"split\" \"\", \"-\", \"+\" "
                          "のどれでもありません"));
    EXPECT_FALSE(state.image.MemFlag[10]);
}

} // namespace
} // namespace tq::ui::test
