// File > Recent Files and the folder the file dialogs start in, both kept in
// the user's settings store from one run to the next.
#include "WindowFixture.h"
#include "ui/UserSettings.h"

#include <QMenu>

namespace tq::ui::test {
namespace {

using Button = QMessageBox::StandardButton;

// Checks the recent files menu and the starting folder of the file dialogs, both within one window
// and after it is closed and loaded again. Tests script the names and answers the dialogs give,
// run the window's commands, and compare the menu texts with expected lists. The settings store
// outlives the window, which is how a second Load stands for the next run. The last test covers
// the list rule alone, without a window.
class RecentFilesTest : public WindowFixture {
protected:
    QStringList Items(frmMain& window) const {
        QStringList items;
        for (QAction* item : WindowWidgets(window).mnuFileRecent->actions()) {
            items.append(item->text());
        }
        return items;
    }
    // The ampersand makes the number the access key, as in "&1 path". The path goes in last, so a
    // percent sign in it is not taken for a placeholder. Ampersands in the path are not doubled
    // here, so such paths need their own expected text.
    static QString Item(int number, const QString& path) {
        return QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(path));
    }
};

TEST_F(RecentFilesTest, TheLatestEightFilesOpenedOrSavedComeFirst) {
    frmMain& window = Load();
    EXPECT_TRUE(Items(window).isEmpty());
    EXPECT_FALSE(WindowWidgets(window).mnuFileRecent->menuAction()->isEnabled());

    QStringList paths;
    // Opening f0 to f8, saving one more file and then loading f4 again leaves f4, saved, f8, f7,
    // f6, f5, f3, f2. The oldest two, f0 and f1, have dropped off the end.
    for (int n = 0; n < 9; ++n) {
        paths.append(WriteSampleFile(QStringLiteral("f%1.380").arg(n)));
        prompts.openNames = {paths.back()};
        window.mnuFileOpen_Click();
    }
    prompts.saveNames = {PathOf("saved.380")};
    window.mnuFileSaveAs_Click();
    ASSERT_TRUE(window.LoadCloneFile(paths.at(4))); // again: moves up, no second entry

    const QStringList expected = {Item(1, paths.at(4)), Item(2, PathOf("saved.380")),
                                  Item(3, paths.at(8)), Item(4, paths.at(7)),
                                  Item(5, paths.at(6)), Item(6, paths.at(5)),
                                  Item(7, paths.at(3)), Item(8, paths.at(2))};
    EXPECT_EQ(Items(window), expected);
    EXPECT_TRUE(WindowWidgets(window).mnuFileRecent->menuAction()->isEnabled());
    // A failed open is no entry.
    WriteLines(PathOf("broken.380"), {"not a clone file"});
    EXPECT_FALSE(window.LoadCloneFile(PathOf("broken.380")));
    EXPECT_EQ(Items(window), expected);

    // The next run shows the same list.
    window.close();
    // A new window has to rebuild the menu from the store, including the order.
    frmMain& next = Load();
    EXPECT_EQ(Items(next), expected);
}

TEST_F(RecentFilesTest, AnEntryOpensAsOpenDoesAndAMissingFileLeavesTheList) {
    const QString first = WriteSampleFile("first.380");
    const QString second = WriteSampleFile("second.380");
    WriteRecentFiles(state.placementFile, {first, second});
    frmMain& window = Load();

    // With unsaved changes an entry must ask first, as Open does. Cancel leaves the current file
    // as it was.
    state.image.DataChanged = true;
    prompts.answers = {Button::Cancel};
    WindowWidgets(window).mnuFileRecent->actions().at(1)->trigger();
    EXPECT_EQ(prompts.Texts(), QStringList{"Save changes to settings?"});
    EXPECT_TRUE(state.CurrentFile.empty());

    // No discards the changes and opens the file, which moves it from second place to first.
    prompts.answers = {Button::No};
    WindowWidgets(window).mnuFileRecent->actions().at(1)->trigger();
    EXPECT_EQ(state.CurrentFile, LocalPathOf("second.380"));
    EXPECT_FALSE(state.image.DataChanged);
    EXPECT_EQ(Items(window), QStringList({Item(1, second), Item(2, first)}));

    // Clears the recorded prompts so that the count below starts from zero. The entry at index 1
    // is now the first file, because the second one moved up.
    prompts = {};
    QFile::remove(first);
    state.image.DataChanged = true;
    WindowWidgets(window).mnuFileRecent->actions().at(1)->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u); // no save prompt for a file that is not there
    EXPECT_EQ(prompts.shown.front().text, "File Open Error");
    EXPECT_TRUE(prompts.shown.front().informativeText.startsWith(QDir::toNativeSeparators(first)));
    EXPECT_EQ(Items(window), QStringList{Item(1, second)});
    // The entry leaves the stored list as well as the menu, while the open file and its unsaved
    // changes stay untouched.
    EXPECT_EQ(ReadRecentFiles(state.placementFile), QStringList{second});
    EXPECT_EQ(state.CurrentFile, LocalPathOf("second.380"));
    EXPECT_TRUE(state.image.DataChanged);

    // The list still has an entry, so the submenu is disabled by the lock alone and comes back
    // with it.
    window.LockEditing(true);
    EXPECT_FALSE(WindowWidgets(window).mnuFileRecent->menuAction()->isEnabled());
    window.LockEditing(false);
    EXPECT_TRUE(WindowWidgets(window).mnuFileRecent->menuAction()->isEnabled());
}

TEST_F(RecentFilesTest, AnAmpersandInAPathIsNoAccessKey) {
    const QString odd = WriteSampleFile("a&b.380");
    frmMain& window = Load();
    ASSERT_TRUE(window.LoadCloneFile(odd));
    QString shown = QDir::toNativeSeparators(odd);
    // In menu text a single ampersand marks an access key and a double one shows as itself, so
    // "a&b.380" must appear as "a&&b.380".
    shown.replace("&", "&&");
    EXPECT_EQ(Items(window), QStringList{"&1 " + shown});
}

TEST_F(RecentFilesTest, TheFileDialogsStartInTheFolderUsedLast) {
    QDir(folder.path()).mkpath(QStringLiteral("clones"));
    QDir(folder.path()).mkpath(QStringLiteral("lists"));
    const QString clone = WriteSampleFile("clones/a.380");
    frmMain& window = Load();
    // An empty name stands for a cancelled dialog, so the first Open is cancelled and the second
    // picks the clone.
    prompts.openNames = {QString(), clone};
    window.mnuFileOpen_Click(); // nothing stored yet; cancelled, nothing stored
    window.mnuFileOpen_Click();
    prompts.saveNames = {PathOf("lists/out.csv")};
    window.mnuFileExportCsv_Click();
    prompts.openNames = {QString()};
    window.mnuFileImportCsv_Click();
    window.close();

    frmMain& next = Load();
    prompts.saveNames = {QString()};
    next.mnuFileSaveAs_Click();
    // One entry for each dialog, in order. Both Opens start with no folder, since a cancelled one
    // stores nothing. The export starts in clones, the import in lists, and the next run's Save As
    // still in lists. CSV and clone files share one folder.
    EXPECT_EQ(prompts.folders, QStringList({QString(), QString(), PathOf("clones"), PathOf("lists"),
                                            PathOf("lists")}));
}

TEST(RecentFileList, NewestFirstNoRepeatsEightAtMost) {
    QStringList files;
    for (int n = 0; n < 10; ++n) {
        files = WithRecentFile(files, QString::number(n));
    }
    EXPECT_EQ(files, QStringList({"9", "8", "7", "6", "5", "4", "3", "2"}));
    // Moving "5" to the front removes its old place, so the list stays at eight and "2" is not
    // pushed out.
    EXPECT_EQ(WithRecentFile(files, "5"), QStringList({"5", "9", "8", "7", "6", "4", "3", "2"}));
}

} // namespace
} // namespace tq::ui::test
