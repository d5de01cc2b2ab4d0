// Menu captions and toolbar tips come from the string table in the user's
// language.
#include "WindowFixture.h"
#include "ui/CaptionLoader.h"

#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QToolBar>

namespace tq::ui::test {
namespace {

// The order of the menu bar is kept, so a comparison with an expected list fails for a moved menu
// as well as for a changed caption.
QStringList MenuTitles(frmMain& window) {
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions()) {
        titles.append(menu->text());
    }
    return titles;
}

// Only the buttons count: separators are actions of the toolbar too and would otherwise put extra
// entries between the tips the tests list.
QStringList ToolTips(frmMain& window) {
    QStringList tips;
    for (QAction* button : WindowWidgets(window).tbToolBar->actions()) {
        if (!button->isSeparator()) {
            tips.append(button->toolTip());
        }
    }
    return tips;
}

// Every item of the menu bar, depth first, as "menu/item" paths; a
// separator shows as "-".
QStringList MenuPaths(const QList<QAction*>& actions, const QString& prefix = {}) {
    // A menu is added before its own items, and its path plus "/" becomes their prefix:
    // "Tool(&T)", then "Tool(&T)/Read(&R)", then "Tool(&T)/Read(&R)/Settings(&S)". Repeated paths
    // are kept, so the four separators of the File menu give four equal "File(&F)/-" entries, each
    // in its place.
    QStringList paths;
    for (QAction* action : actions) {
        const QString path =
            prefix + (action->isSeparator() ? QStringLiteral("-") : action->text());
        paths.append(path);
        // A plain item or a separator has no menu, which ends the recursion.
        if (QMenu* submenu = action->menu()) {
            paths.append(MenuPaths(submenu->actions(), path + QLatin1Char('/')));
        }
    }
    return paths;
}

class CaptionsTest : public WindowFixture {};

TEST_F(CaptionsTest, EveryMenuItemInBothLanguages) {
    // One row holds an item in both languages, so both must have the same tree in the same order.
    // A new menu item needs its row at the place where the depth-first walk meets it. Recent Files
    // has no rows below it: the walk runs before this test opens any file. The captions may differ
    // in more than the words, as Exit has its dots in English only.
    const struct {
        const char* english;
        const char* japanese;
    } items[] = {
        {"File(&F)", "ﾌｧｲﾙ(&F)"},
        {"File(&F)/New(&N)", "ﾌｧｲﾙ(&F)/新規作成(&N)"},
        {"File(&F)/Open(&O)...", "ﾌｧｲﾙ(&F)/開く(&O)..."},
        {"File(&F)/Save(&S)", "ﾌｧｲﾙ(&F)/上書き保存(&S)"},
        {"File(&F)/Save As(&A)...", "ﾌｧｲﾙ(&F)/名前を付けて保存(&A)..."},
        {"File(&F)/-", "ﾌｧｲﾙ(&F)/-"},
        {"File(&F)/Import CSV(&I)...", "ﾌｧｲﾙ(&F)/CSV ｲﾝﾎﾟｰﾄ(&I)..."},
        {"File(&F)/Export CSV(&E)...", "ﾌｧｲﾙ(&F)/CSV ｴｸｽﾎﾟｰﾄ(&E)..."},
        {"File(&F)/-", "ﾌｧｲﾙ(&F)/-"},
        {"File(&F)/Print(&P)...", "ﾌｧｲﾙ(&F)/印刷(&P)..."},
        {"File(&F)/Print Preview(&V)...", "ﾌｧｲﾙ(&F)/印刷ﾌﾟﾚﾋﾞｭｰ(&V)..."},
        {"File(&F)/Export PDF(&D)...", "ﾌｧｲﾙ(&F)/PDF ｴｸｽﾎﾟｰﾄ(&D)..."},
        {"File(&F)/-", "ﾌｧｲﾙ(&F)/-"},
        {"File(&F)/Recent Files(&R)", "ﾌｧｲﾙ(&F)/最近使ったﾌｧｲﾙ(&R)"},
        {"File(&F)/Backups(&B)...", "ﾌｧｲﾙ(&F)/ﾊﾞｯｸｱｯﾌﾟ(&B)..."},
        {"File(&F)/-", "ﾌｧｲﾙ(&F)/-"},
        {"File(&F)/Exit(&X)...", "ﾌｧｲﾙ(&F)/終了(&X)"},
        {"Edit(&E)", "編集(&E)"},
        {"Edit(&E)/Modify(&M)", "編集(&E)/変更(&M)"},
        {"Edit(&E)/Modify Selected(&E)...", "編集(&E)/一括変更(&E)..."},
        {"Edit(&E)/-", "編集(&E)/-"},
        {"Edit(&E)/Undo(&U)", "編集(&E)/元に戻す(&U)"},
        {"Edit(&E)/Redo(&R)", "編集(&E)/やり直し(&R)"},
        {"Edit(&E)/-", "編集(&E)/-"},
        {"Edit(&E)/Cut(&T)", "編集(&E)/切り取り(&T)"},
        {"Edit(&E)/Copy(&C)", "編集(&E)/コピー(&C)"},
        {"Edit(&E)/Paste(&P)", "編集(&E)/貼り付け(&P)"},
        {"Edit(&E)/Delete(&D)", "編集(&E)/削除(&D)"},
        {"Edit(&E)/Select All(&A)", "編集(&E)/すべて選択(&A)"},
        {"Edit(&E)/-", "編集(&E)/-"},
        {"Edit(&E)/Insert Row(&I)", "編集(&E)/行の挿入(&I)"},
        {"Edit(&E)/Delete Row(&L)", "編集(&E)/行の削除(&L)"},
        {"Edit(&E)/Move Up(&O)", "編集(&E)/上へ移動(&O)"},
        {"Edit(&E)/Move Down(&W)", "編集(&E)/下へ移動(&W)"},
        {"Edit(&E)/-", "編集(&E)/-"},
        {"Edit(&E)/Sort(&S)", "編集(&E)/並べ替え(&S)"},
        {"Edit(&E)/Sort(&S)/-", "編集(&E)/並べ替え(&S)/-"},
        {"Edit(&E)/Sort(&S)/By Frequency(&F)", "編集(&E)/並べ替え(&S)/周波数順(&F)"},
        {"Edit(&E)/Sort(&S)/By Name(&N)", "編集(&E)/並べ替え(&S)/名前順(&N)"},
        {"Edit(&E)/Sort(&S)/By Tone(&T)", "編集(&E)/並べ替え(&S)/トーン順(&T)"},
        {"Edit(&E)/Find(&F)...", "編集(&E)/検索(&F)..."},
        {"Edit(&E)/Find Next(&N)", "編集(&E)/次を検索(&N)"},
        {"View(&V)", "表示(&V)"},
        {"View(&V)/Tool Bar(&T)", "表示(&V)/ﾂｰﾙ ﾊﾞｰ(&T)"},
        {"View(&V)/Status Bar(&S)", "表示(&V)/ｽﾃｰﾀｽﾊﾞｰ(&S)"},
        {"Tool(&T)", "ﾂｰﾙ(&T)"},
        {"Tool(&T)/Read(&R)", "ﾂｰﾙ(&T)/読み出し(&R)"},
        {"Tool(&T)/Read(&R)/Settings(&S)", "ﾂｰﾙ(&T)/読み出し(&R)/設定(&S)"},
        {"Tool(&T)/Read(&R)/Memory(&M)", "ﾂｰﾙ(&T)/読み出し(&R)/メモリー(&M)"},
        {"Tool(&T)/Read(&R)/ALL(&A)", "ﾂｰﾙ(&T)/読み出し(&R)/すべて(&A)"},
        {"Tool(&T)/Write(&W)", "ﾂｰﾙ(&T)/書き込み(&W)"},
        {"Tool(&T)/Write(&W)/Settings(&S)", "ﾂｰﾙ(&T)/書き込み(&W)/設定(&S)"},
        {"Tool(&T)/Write(&W)/Memory(&M)", "ﾂｰﾙ(&T)/書き込み(&W)/メモリー(&M)"},
        {"Tool(&T)/Write(&W)/ALL(&A)", "ﾂｰﾙ(&T)/書き込み(&W)/すべて(&A)"},
        {"Tool(&T)/Write(&W)/Changes(&C)", "ﾂｰﾙ(&T)/書き込み(&W)/変更分(&C)"},
        {"Tool(&T)/Auto Select(&A)", "ﾂｰﾙ(&T)/自動選択(&A)"},
        {"Tool(&T)/Compare with Radio(&P)...", "ﾂｰﾙ(&T)/無線機と比較(&P)..."},
        {"Tool(&T)/Verify after Write(&V)", "ﾂｰﾙ(&T)/書き込み後に照合(&V)"},
        {"Tool(&T)/COM Port Setup(&C)", "ﾂｰﾙ(&T)/COM ポートセットアップ(&C)"},
        {"Help(&H)", "ﾍﾙﾌﾟ(&H)"},
        {"Help(&H)/User Guide(&U)", "ﾍﾙﾌﾟ(&H)/ユーザーガイド(&U)"},
        {"Help(&H)/-", "ﾍﾙﾌﾟ(&H)/-"},
        {"Help(&H)/About(&A)", "ﾍﾙﾌﾟ(&H)/ﾊﾞｰｼﾞｮﾝ情報(&A)"},
    };
    for (const Language language : {Language::English, Language::Japanese}) {
        QStringList expected;
        for (const auto& item : items) {
            // The table holds UTF-8 bytes; a Latin-1 conversion would break the Japanese captions.
            expected.append(
                QString::fromUtf8(language == Language::English ? item.english : item.japanese));
        }
        frmMain& window = Load(language);
        EXPECT_EQ(MenuPaths(window.menuBar()->actions()), expected);
    }
}

// Each menu's items keep access keys of their own, so that a key path such
// as Alt+F, S reaches exactly one item; the recent files, numbered, stay
// apart from the letters.
TEST_F(CaptionsTest, AccessKeysAreUniqueWithinEachMenu) {
    const QString sample = WriteSampleFile("recent.380");
    for (const Language language : {Language::English, Language::Japanese}) {
        frmMain& window = Load(language);
        // This has to come before the menus are gathered and walked, so that the numbered entry is
        // checked along with the fixed items.
        ASSERT_TRUE(window.LoadCloneFile(sample)); // one entry under Recent Files
        // A work list: it starts with the menus of the bar, and submenus are appended as they are
        // met, so nested ones are checked without recursion.
        QList<QMenu*> menus;
        for (QAction* title : window.menuBar()->actions()) {
            menus.append(title->menu());
        }
        // The loop goes by index and asks for the size each time because the body appends to the
        // list; iterators of a range-based loop could be invalidated by that.
        for (int m = 0; m < menus.size(); ++m) {
            // Starts empty for each menu, since a letter may come back in another menu or in a
            // submenu.
            QStringList keys;
            for (QAction* item : menus.at(m)->actions()) {
                if (item->isSeparator()) {
                    continue;
                }
                if (item->menu() != nullptr) {
                    menus.append(item->menu());
                }
                const QString text = item->text();
                // Finds the first "&" that has a character other than "&" after it. In
                // "Open(&O)..." that is position 5, and the key is the "O" at 6.
                const qsizetype mark = text.indexOf(QRegularExpression(QStringLiteral("&[^&]")));
                // Stops the test here, because with a mark of -1 the next step would take the
                // first letter of the caption for its key.
                ASSERT_GE(mark, 0) << text.toStdString();
                // Upper case, as "&s" and "&S" answer to the same key.
                const QString key = text.mid(mark + 1, 1).toUpper();
                EXPECT_FALSE(keys.contains(key)) << text.toStdString();
                keys.append(key);
            }
        }
    }
}

TEST_F(CaptionsTest, EnglishCaptions) {
    frmMain& window = Load(Language::English);
    EXPECT_EQ(MenuTitles(window),
              QStringList({"File(&F)", "Edit(&E)", "View(&V)", "Tool(&T)", "Help(&H)"}));
    EXPECT_EQ(ToolTips(window), QStringList({"New", "Open", "Save", "Help"}));
    EXPECT_EQ(WindowWidgets(window).mnuFileExit->text(), "Exit(&X)...");
    EXPECT_EQ(WindowWidgets(window).mnuStatusBar->text(), "Status Bar(&S)");
    EXPECT_EQ(WindowWidgets(window).mnuWrAll->text(), "ALL(&A)");
    EXPECT_EQ(WindowWidgets(window).mnuToolsOptions->text(), "COM Port Setup(&C)");
    EXPECT_EQ(WindowWidgets(window).mnuFileNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    // A setting of the user's, off until turned on.
    EXPECT_TRUE(WindowWidgets(window).mnuToolsVerify->isCheckable());
    EXPECT_FALSE(WindowWidgets(window).mnuToolsVerify->isChecked());
}

TEST_F(CaptionsTest, JapaneseCaptions) {
    frmMain& window = Load(Language::Japanese);
    EXPECT_EQ(MenuTitles(window),
              QStringList({"ﾌｧｲﾙ(&F)", "編集(&E)", "表示(&V)", "ﾂｰﾙ(&T)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_EQ(ToolTips(window), QStringList({"新規作成", "開く", "上書き保存", "ﾍﾙﾌﾟ"}));
    EXPECT_EQ(WindowWidgets(window).mnuFileExit->text(), "終了(&X)");
    EXPECT_EQ(WindowWidgets(window).mnuReMem->text(), "メモリー(&M)");
    EXPECT_EQ(WindowWidgets(window).mnuHelpAbout->text(), "ﾊﾞｰｼﾞｮﾝ情報(&A)");
    // The pages themselves are not translated.
    EXPECT_EQ(WindowWidgets(window).TabStrip1->tabText(0), "Settings 1");
}

TEST_F(CaptionsTest, MissingEntriesKeepTheirIdsAndSeparatorsStay) {
    Load();
    // Four kinds of line: a remark, a full entry, one whose id is not a number, and one with an id
    // but a single text. Only 1000 can supply a caption, and English takes the first of its two
    // texts, "FILE".
    const StringTable partial = StringTable::Parse(
        QStringLiteral("# partial\n1000\tFILE\tF\nnot-a-number\tx\ty\n1001\tonly two\n"),
        Language::English);
    frmMain other(state, prompts, partial);
    other.LoadBeforeHold();
    EXPECT_EQ(other.menuBar()->actions().front()->text(), "FILE");
    // The line for 1001 lacks its second text and counts as no entry at all, just like 1002, which
    // the table does not mention.
    EXPECT_EQ(WindowWidgets(other).mnuFileNew->text(), "1001");
    EXPECT_EQ(WindowWidgets(other).mnuFileOpen->text(), "1002");
    const QList<QAction*> fileItems = other.menuBar()->actions().front()->menu()->actions();
    // Index 4 comes after New, Open, Save and Save As.
    EXPECT_TRUE(fileItems.at(4)->isSeparator());
}

// The access key of a caption: the letter after "&".
QChar AccessKey(const QString& caption) {
    // For "Sort(&S)" the mark is at 5 and the key at 6. A caption without "&", or with it as the
    // last character, gives a null QChar, which the caller reports; the size check keeps at()
    // within the text.
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    return amp >= 0 && amp + 1 < caption.size() ? caption.at(amp + 1).toUpper() : QChar();
}

void ExpectDistinctAccessKeys(QMenu& menu) {
    // Each call has a set of its own, so a submenu may use a letter of its parent: Find(&F) stands
    // in Edit, and By Frequency(&F) in the Sort menu below it.
    QSet<QChar> seen;
    for (QAction* item : menu.actions()) {
        if (item->isSeparator()) {
            continue;
        }
        const QChar key = AccessKey(item->text());
        // These checks do not stop the walk, so one run names every clash. An item without a key
        // puts the null character into the set, and a second such item in the same menu then fails
        // both checks.
        EXPECT_FALSE(key.isNull()) << item->text().toStdString();
        EXPECT_FALSE(seen.contains(key))
            << menu.title().toStdString() << ": " << item->text().toStdString();
        seen.insert(key);
        if (item->menu() != nullptr) {
            ExpectDistinctAccessKeys(*item->menu());
        }
    }
}

TEST_F(CaptionsTest, EveryMenuKeepsItsAccessKeysDistinct) {
    for (const Language language : {Language::English, Language::Japanese}) {
        frmMain& window = Load(language);
        for (QAction* menu : window.menuBar()->actions()) {
            // Every title of the bar must carry a menu, since it is dereferenced here. The titles
            // themselves are not compared with one another.
            ExpectDistinctAccessKeys(*menu->menu());
        }
    }
}

TEST_F(CaptionsTest, EditCommandsHaveThePlatformKeys) {
    frmMain& window = Load();
    // Edit is found by its position, second after File, so a menu put before it would break this
    // test.
    QMenu* edit = window.menuBar()->actions().at(1)->menu();
    // Matches the whole caption, access key and dots included, among the direct items of Edit
    // only; those of the Sort submenu are not searched. The captions are the English ones, so the
    // window must be loaded in English.
    auto item = [&](const QString& text) -> QAction* {
        for (QAction* action : edit->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    };
    // Redo has two rows because it must answer to both key combinations. The named standard keys,
    // such as QKeySequence::Undo, stand for whatever the platform uses.
    const struct {
        const char* caption;
        QKeySequence key;
    } keys[] = {
        {"Undo(&U)", QKeySequence::Undo},
        {"Redo(&R)", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"Redo(&R)", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"Cut(&T)", QKeySequence::Cut},
        {"Copy(&C)", QKeySequence::Copy},
        {"Paste(&P)", QKeySequence::Paste},
        {"Delete(&D)", QKeySequence::Delete},
        {"Select All(&A)", QKeySequence::SelectAll},
        {"Move Up(&O)", QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {"Move Down(&W)", QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {"Find(&F)...", QKeySequence::Find},
        {"Find Next(&N)", QKeySequence::FindNext},
    };
    for (const auto& entry : keys) {
        QAction* action = item(QString::fromLatin1(entry.caption));
        // Ends the test when a caption is not found, as the next line uses the pointer.
        ASSERT_NE(action, nullptr) << entry.caption;
        // Looks through all shortcuts of the action, not just the first, so that both keys of Redo
        // are found; further shortcuts do no harm.
        EXPECT_TRUE(action->shortcuts().contains(entry.key)) << entry.caption;
    }
    // Modify keeps its place and its access key.
    EXPECT_EQ(edit->actions().front(), WindowWidgets(window).mnuEditUndo);
}

// Needs no window, as LanguageOf works from the locale alone. The bare "ja" shows that no country
// has to be given, and the C locale, which names no language of a user, falls to English like
// German does.
TEST(LanguageTest, JapaneseOnlyForAJapaneseInterface) {
    EXPECT_EQ(LanguageOf(QLocale(QLocale::Japanese, QLocale::Japan)), Language::Japanese);
    EXPECT_EQ(LanguageOf(QLocale(QStringLiteral("ja"))), Language::Japanese);
    EXPECT_EQ(LanguageOf(QLocale(QLocale::English, QLocale::UnitedStates)), Language::English);
    EXPECT_EQ(LanguageOf(QLocale(QLocale::German, QLocale::Germany)), Language::English);
    EXPECT_EQ(LanguageOf(QLocale::c()), Language::English);
}

} // namespace
} // namespace tq::ui::test
