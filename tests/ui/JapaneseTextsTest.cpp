// In Japanese every text of the window and its dialogs is Japanese, except
// the radio's own values and names; English stays the source language; the
// table words that core/ holds are all marked for translation.
#include "WindowFixture.h"
#include "codec/ChannelClipboard.h"
#include "core/ChannelMoves.h"
#include "core/SettingsTable.h"
#include "core/Tables.h"
#include "files/SpreadsheetPaste.h"
#include "ui/Branding.h"
#include "ui/CsvImport.h"
#include "ui/EditRefusals.h"
#include "ui/FindBox.h"
#include "ui/GuideWindow.h"
#include "ui/Prompts.h"
#include "ui/TableTexts.h"
#include "ui/Translations.h"
#include "ui/dlgImportReport.h"
#include "ui/dlgPrint.h"
#include "ui/edit/dlgBulkEdit.h"
#include "ui/edit/dlgModify.h"
#include "ui/frmAbout.h"
#include "ui/frmSplash.h"
#include "ui/radio/dlgCOM.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <algorithm>
#include <cctype>
#include <set>

namespace tq::ui::test {
namespace {

// What stays in Latin letters in Japanese: the radio's values and names.
const QRegularExpression kRadioWords(QStringLiteral(
    R"(TQ-380(?: (?:TFH|AH|T|E|A))?)"                          // model names
    R"(|Korvax)"                                               // the maker
    R"(|\d*(?:\.\d+)?(?:KHz|kHz|MHz|Hz))"                      // steps, tones, band edges
    R"(|\b(?:DCS|TSQ|CTCSS|DTMF|BCLO|VFO|CALL|RPT|DTR|RTS)\b)" // the radio's own names, the cable's
                                                               // lines
    R"(|\bM[1-9]\b)"                                           // dialer memories
    R"(|\b(?:CSV|PDF)\b)"                                      // the file formats
    R"(|\bA4\b|\bEnglish\b)"      // a paper size; a language by its own name
    R"(|\bCOM\b|/dev/\S+)"        // ports and their devices
    R"(|\bOK\b|\bBeta\b)"         // a button; the version's stage
    R"(|\(&[A-Z]\)|\([A-Z]\))")); // access keys of the menus

const QRegularExpression kLatin(QStringLiteral("[A-Za-z]"));

struct Found {
    QString where;
    QString text;
};

bool HasEnglish(const QString& text) {
    QString rest = text;
    rest.remove(kRadioWords);
    return rest.contains(kLatin);
}

void Check(std::vector<Found>& english, const QString& where, const QString& text) {
    if (HasEnglish(text)) {
        english.push_back({where, text});
    }
}

void CheckModel(std::vector<Found>& english, const QString& where,
                const QAbstractItemModel& model) {
    for (int c = 0; c < model.columnCount(); ++c) {
        Check(english, where + QStringLiteral(" heading"),
              model.headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < model.rowCount(); ++r) {
            Check(english, where + QStringLiteral(" cell"), model.index(r, c).data().toString());
        }
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        Check(english, where + QStringLiteral(" row"),
              model.headerData(r, Qt::Vertical).toString());
    }
}

// Every text a user can read on the widget and its children.
std::vector<Found> EnglishTexts(QWidget& top) {
    std::vector<Found> english;
    QList<QWidget*> widgets = top.findChildren<QWidget*>();
    widgets.prepend(&top);
    for (QWidget* w : widgets) {
        const QString where =
            QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
        if (w->isWindow()) {
            Check(english, where + QStringLiteral(" title"), w->windowTitle());
        }
        Check(english, where + QStringLiteral(" tip"), w->toolTip());
        Check(english, where + QStringLiteral(" accessible name"), w->accessibleName());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            Check(english, where, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            Check(english, where, button->text());
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            Check(english, where, frame->title());
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                Check(english, where, list->itemText(i));
            }
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                Check(english, where, tabs->tabText(i));
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            CheckModel(english, where, *view->model());
        }
    }
    for (QAction* action : top.findChildren<QAction*>()) {
        Check(english, QStringLiteral("action"), action->text());
        Check(english, QStringLiteral("action tip"), action->toolTip());
    }
    return english;
}

std::string Listing(const std::vector<Found>& found) {
    std::string listing;
    for (const Found& f : found) {
        listing += f.where.toStdString() + ": \"" + f.text.toStdString() + "\"\n";
    }
    return listing;
}

// A Japanese run: the translations and the locale (dates, times) of Japan.
class JapaneseTextsTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    }
    void TearDown() override { QLocale::setDefault(previous); }
    QLocale previous;
    Translations translations{Language::Japanese};
};

TEST_F(JapaneseTextsTest, NoEnglishLeftInTheWindowAndItsDialogs) {
    ASSERT_TRUE(translations.Installed());
    frmMain& main = Load(Language::Japanese);
    dlgModify edit(state.image, &main);
    dlgCOM com(&main);
    com.ShowPorts({{1, "/dev/ttyS0", true}, {2, "/dev/ttyUSB0", false}});
    com.ShowRunDevice(QStringLiteral("/dev/ttyUSB1"));
    frmAbout about(prompts, &main);
    frmSplash splash;
    GuideWindow guide(QString(), Language::Japanese, &main);
    dlgBulkEdit bulk(&main);
    bulk.Reset(3);
    FindBox find(FindQuery{QStringLiteral("REPEAT"), true}, &main);
    // A list every row of which comes in as it stands: the report's own
    // entries quote the file's column names and values.
    const auto preview = [&main](const ImportChoice& choice) {
        return PreviewCsvImport(main.image(), "Location,Frequency\r\n1,145.000\r\n", choice);
    };
    // The file's name in the title is the user's own; a Japanese one here.
    dlgImportReport report(QString::fromUtf8("一覧.CSV"), preview({}), preview, &main);
    dlgPrint print(print::PrintOptions{}, 3, &main);

    std::vector<Found> english = EnglishTexts(main);
    // Each kind of row gives the edit dialog its own title and mode.
    for (int row : {0, 1, 2}) {
        ASSERT_TRUE(edit.PrepareVfoRow(row));
        for (const Found& f : EnglishTexts(edit)) {
            english.push_back(f);
        }
    }
    ASSERT_TRUE(edit.PrepareMemoryChannel(5));
    for (QWidget* window : std::initializer_list<QWidget*>{&edit, &com, &about, &splash, &guide,
                                                           &bulk, &find, &report, &print}) {
        for (const Found& f : EnglishTexts(*window)) {
            english.push_back(f);
        }
    }
    EXPECT_TRUE(english.empty()) << Listing(english);
    // The pages and the dialogs did take their Japanese texts.
    EXPECT_EQ(WindowWidgets(main).TabStrip1->tabText(0), QString::fromUtf8("設定 1"));
    EXPECT_EQ(edit.windowTitle(), QString::fromUtf8("メモリーチャンネルの設定変更"));
    EXPECT_EQ(com.windowTitle(), QString::fromUtf8("COM ポートセットアップ"));
    EXPECT_EQ(bulk.cmbSkip->itemText(0), QString::fromUtf8("(変更しない)"));
    EXPECT_EQ(report.lblSummary->text(),
              QString::fromUtf8("取り込む行: 1 (うち変換: 0)、取り込まない行: 0"));
}

// The refusals of the list commands come from core/ and codec/ in English;
// each one is shown in Japanese, and one the window does not know as it is.
TEST_F(JapaneseTextsTest, EditRefusalsAreJapanese) {
    for (const char* refusal :
         {kInsertRefusal, kPastePastEnd, kPasteNoRows, kPasteTooManyColumns, kPasteMalformed}) {
        SCOPED_TRACE(refusal);
        const QString shown = RefusalText(refusal);
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_FALSE(HasEnglish(shown)) << shown.toStdString();
    }
    EXPECT_EQ(RefusalText("line 2: no such column"), "line 2: no such column");
}

TEST_F(JapaneseTextsTest, FixedMessageTextsStayEnglishWithAJapaneseLineBelow) {
    const struct {
        const char* text;
        const char* detail;
    } cases[] = {
        {"Communication Error", ""}, {"COM Port Error", "/dev/ttyUSB0 is not present"},
        {"Data Error", ""},          {"File Open Error", ""},
        {"Verify Error", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const MessageRequest box = ErrorMessage(QString::fromLatin1(c.text), c.detail);
        EXPECT_EQ(box.title, "ERROR");
        EXPECT_EQ(box.text, c.text);
        const QStringList lines = box.informativeText.split(QLatin1Char('\n'));
        const QString explanation = lines.constLast();
        EXPECT_FALSE(explanation.isEmpty());
        EXPECT_FALSE(HasEnglish(explanation)) << explanation.toStdString();
        if (*c.detail != '\0') {
            // The cause line stays first, as the English box shows it.
            EXPECT_EQ(lines, QStringList({c.detail, explanation}));
        } else {
            EXPECT_EQ(lines.size(), 1);
        }
    }

    frmMain& main = Load(Language::Japanese);
    main.document().Edit(QStringLiteral("Modify"),
                         [](Image& image) { image.settings.txtDial[0] = "1"; });
    prompts.answers = {QMessageBox::Cancel};
    EXPECT_FALSE(main.QuerySaveChanges());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Save Changes");
    EXPECT_EQ(prompts.shown[0].text, "Save changes to settings?");
    EXPECT_EQ(prompts.shown[0].informativeText, QString::fromUtf8("設定の変更を保存しますか?"));
}

TEST(EnglishTexts, FixedMessagesHaveNoLineAddedInEnglish) {
    const Translations english(Language::English);
    EXPECT_FALSE(english.Installed());
    EXPECT_EQ(ErrorMessage(QStringLiteral("Communication Error")).informativeText, QString());
    EXPECT_EQ(ErrorMessage(QStringLiteral("COM Port Error"), QStringLiteral("COM3: busy"))
                  .informativeText,
              "COM3: busy");
    EXPECT_EQ(FixedTextExplanation(QStringLiteral("Save changes to settings?")), QString());
    EXPECT_EQ(RefusalText(kInsertRefusal).toStdString(), kInsertRefusal);
}

// The words core/ holds are marked in ui/TableTexts.cpp, so that lupdate
// finds them: every word of the tables is marked, and nothing else is.
TEST(TableTexts, MarkedTextsAreTheWordsOfTheTables) {
    // Numbers and padded numbers are the radio's values; the rest are words.
    auto addWords = [](std::set<std::string>& into, auto texts) {
        for (std::string_view t : texts) {
            if (std::any_of(t.begin(), t.end(), [](char c) { return std::isalpha(c) != 0; })) {
                into.emplace(t);
            }
        }
    };
    std::set<std::string> settings;
    for (const SettingsControl& control : SettingsTable) {
        addWords(settings, std::array{control.frame, control.caption, control.unit});
        addWords(settings, control.items);
    }
    std::set<std::string> channel;
    addWords(channel, GridHeader);
    addWords(channel, ToneModeText);
    addWords(channel, ShiftText);
    addWords(channel, PowerText);
    addWords(channel, BatterySaveText);
    addWords(channel, OnOffText);
    addWords(channel, ExtraChannelTexts());

    auto marked = [](std::span<const char* const> texts) {
        return std::set<std::string>(texts.begin(), texts.end());
    };
    EXPECT_EQ(marked(SettingsTexts()), settings);
    EXPECT_EQ(marked(ChannelTexts()), channel);
}

// A text is cut when its widget is narrower than the text needs; wrapped
// labels take the room they get.
std::vector<Found> CutTexts(QWidget& top) {
    std::vector<Found> cut;
    for (QWidget* w : top.findChildren<QWidget*>()) {
        auto* label = qobject_cast<QLabel*>(w);
        auto* button = qobject_cast<QAbstractButton*>(w);
        const bool hasText = (label && !label->text().isEmpty() && !label->wordWrap()) ||
                             (button && !button->text().isEmpty());
        if (hasText && w->isVisibleTo(&top) && w->width() < w->sizeHint().width()) {
            cut.push_back(
                {QString::fromLatin1(w->metaObject()->className()) +
                     QStringLiteral(" %1 < %2").arg(w->width()).arg(w->sizeHint().width()),
                 label ? label->text() : button->text()});
        }
    }
    return cut;
}

// Longer captions may not widen the window: it starts at 10200 twips in
// either language. The Memory page's row of buttons is the widest row.
TEST_F(JapaneseTextsTest, TheWindowStartsAsWideAsTheEnglishOne) {
    frmMain& main = Load(Language::Japanese);
    main.show();
    QApplication::processEvents();
    const double twips = 1440.0 / main.logicalDpiX();
    EXPECT_NEAR(main.width() * twips, 10200, 15);
    EXPECT_NEAR(main.height() * twips, 7905, 15);
}

TEST_F(JapaneseTextsTest, TheJapaneseTextsFitAtTheStandardSize) {
    frmMain& main = Load(Language::Japanese);
    main.show();
    dlgModify edit(state.image, &main);
    ASSERT_TRUE(edit.PrepareMemoryChannel(5));
    edit.show();
    dlgCOM com(&main);
    com.ShowPorts({{1, "/dev/ttyS0", true}, {2, "/dev/ttyUSB0", false}});
    com.ShowRunDevice(QStringLiteral("/dev/ttyUSB1"));
    com.show();
    frmAbout about(prompts, &main);
    about.show();
    frmSplash splash;
    splash.show();
    dlgBulkEdit bulk(&main);
    bulk.Reset(3);
    bulk.show();
    FindBox find(FindQuery{}, &main);
    find.show();
    QApplication::processEvents();
    std::vector<Found> cut;
    for (QWidget* window :
         std::initializer_list<QWidget*>{&main, &edit, &com, &about, &splash, &bulk, &find}) {
        for (const Found& f : CutTexts(*window)) {
            cut.push_back(f);
        }
    }
    EXPECT_TRUE(cut.empty()) << Listing(cut);
}

} // namespace
} // namespace tq::ui::test
