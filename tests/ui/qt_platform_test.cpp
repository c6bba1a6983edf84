// The Qt side of the platform layer with its real dialogs, answered by the
// test through the modal watchdog.
#include "ui/qt_platform.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>
#include <fstream>
#include <functional>

#include "ui/help_window.h"
#include "ui_fixture.h"

namespace pennant::testing {
namespace {

class QtPlatformTest : public UiTest {
protected:
    void touch(const std::string& name) { std::ofstream(file(name)) << "x"; }
    // Files the dialog lists in its current directory, once its model has read them.
    static int listed(QFileDialog* d, int expected) {
        auto* model = d->findChild<QFileSystemModel*>();
        QModelIndex dir = model->index(d->directory().absolutePath());
        (void)QTest::qWaitFor([&] { return model->rowCount(dir) == expected; }, 3000);
        return model->rowCount(dir);
    }
};

TEST_F(QtPlatformTest, MessageBoxShowsTitleIconTextAndButtons) {
    QtPlatform qt(dir());
    expectModal([](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "INPUT ERROR");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->text(), "first line\nsecond line");
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });
    // The message's "\r\n" must reach the box as a single "\n", and Exclamation must map to Qt's
    // Warning icon.
    EXPECT_EQ(qt.messageBox({"first line\r\nsecond line", "INPUT ERROR", Icon::Exclamation, Buttons::Ok}), Answer::Ok);

    expectModal([](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Pennant95") << "an untitled box carries the program's name";
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
        // Escape in an OK/Cancel box gives Cancel, and Stop maps to Critical.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(qt.messageBox({"Sure?", "", Icon::Stop, Buttons::OkCancel}), Answer::Cancel);

    // A yes/no question: Enter takes the default, No; Yes must be chosen.
    for (auto [key, answer] : {std::pair{Qt::Key_Return, Answer::No}, std::pair{Qt::Key_Y, Answer::Yes}}) {
        // The structured bindings are copied into named captures, because C++17 lambdas cannot
        // capture structured bindings directly.
        expectModal([key = key](QWidget* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            if (key == Qt::Key_Y)
                box->button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(box, key);
        });
        EXPECT_EQ(qt.messageBox({"Add it again?", "Pennant95", Icon::None, Buttons::YesNo}), answer);
    }
}

TEST_F(QtPlatformTest, InputBoxGivesTheTypedTextOrNothingWhenCancelled) {
    QtPlatform qt(dir());
    expectModal([](QWidget* d) {
        auto* box = qobject_cast<QInputDialog*>(d);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Pennant95");
        EXPECT_EQ(box->labelText(), "Enter the current Tax rate: %");
        // The default value is already in the edit before anything is typed.
        EXPECT_EQ(box->textValue(), "9");
        // The dialog's line edit has no object name, so it is found by the empty name.
        typeInto(find<QLineEdit>(box, ""), "17.5");
        box->accept();
    });
    EXPECT_EQ(qt.inputBox("Enter the current Tax rate: %", "Pennant95", "9"), std::optional<std::string>("17.5"));

    expectModal([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    // A rejected input box gives nullopt, not an empty string.
    EXPECT_EQ(qt.inputBox("Enter the current Tax rate: %", "Pennant95", "9"), std::nullopt);
}

// Both kinds of box, each opened with `text` as its message or prompt.
struct BoxKind {
    const char* name;
    std::function<void(QtPlatform&, const std::string& text, const std::string& title)> open;
};
// Each entry opens its box with the given text and title and throws away the answer, so the same
// check can run on both kinds.
const BoxKind kBoxKinds[] = {
    {"message box", [](QtPlatform& qt, const std::string& text,
                       const std::string& title) { qt.messageBox({text, title, Icon::None, Buttons::Ok}); }},
    {"input box", [](QtPlatform& qt, const std::string& text,
                     const std::string& title) { (void)qt.inputBox(text, title, ""); }},
};

TEST_F(QtPlatformTest, MarkupInAMessageShowsAsWritten) {
    QtPlatform qt(dir());
    for (const BoxKind& kind : kBoxKinds) {
        // The tags must be shown literally: the label must hold the raw text and use PlainText, so
        // the markup is never rendered.
        expectModal([&](QWidget* d) {
            bool shown = false;
            for (auto* label : d->findChildren<QLabel*>()) {
                if (!label->text().contains("Big")) continue;
                shown = true;
                EXPECT_EQ(label->text(), "<h1>Big</h1>") << kind.name;
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << kind.name;
            }
            EXPECT_TRUE(shown) << kind.name;
            qobject_cast<QDialog*>(d)->reject();
        });
        kind.open(qt, "<h1>Big</h1>", "");
    }
}

TEST_F(QtPlatformTest, AShortTextLeavesRoomForTheWholeTitle) {
    QtPlatform qt(dir());
    // The title in a title bar's bold font, with its icon and a close button.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    QFontMetrics metrics(bold);
    for (const BoxKind& kind : kBoxKinds) {
        // The empty title checks the default title, and the long one checks a title wider than the
        // message.
        for (const char* title : {"", "Error, Opening BSL File"}) {
            expectModal([&](QWidget* d) {
                QString shown = d->windowTitle();
                EXPECT_GE(d->width(), titleBarWidth(shown)) << kind.name << " titled " << shown.toStdString();
                EXPECT_GE(d->width(), metrics.horizontalAdvance(shown) + 2 * metrics.height()) << kind.name;
                qobject_cast<QDialog*>(d)->reject();
            });
            // "%" is a one-character message, so the box's width depends only on its title.
            kind.open(qt, "%", title);
        }
    }
}

TEST_F(QtPlatformTest, OpenListsEveryFileUnderAllFilesAndTakesANewName) {
    touch("bet.slp");
    touch("README");  // no extension at all
    touch("notes.txt");
    QtPlatform qt(dir());
    CommonDialog dialog;
    dialog.filterNames = {"All Files (*.*)", "Betting Slip Files (*.slp)"};
    // FilterIndex counts from 1, so 2 selects "Betting Slip Files (*.slp)", as checked in the
    // dialog below.
    dialog.filterPatterns = {"*.* ", "*.slp"};
    dialog.FilterIndex = 2;
    dialog.FileName = "bet.slp";

    expectModal([&](QWidget* d) {
        auto* box = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(box, nullptr);
        // The Qt dialog is used instead of the system one, so its widgets can be found by object
        // name.
        EXPECT_TRUE(box->testOption(QFileDialog::DontUseNativeDialog));
        auto* types = find<QComboBox>(box, "fileTypeCombo");
        ASSERT_EQ(types->count(), 2);
        EXPECT_EQ(types->itemText(0), "All Files (*.*)");
        EXPECT_EQ(types->currentText(), "Betting Slip Files (*.slp)");
        EXPECT_EQ(find<QLineEdit>(box, "fileNameEdit")->text(), "bet.slp");
        // Under *.slp only bet.slp is listed.
        EXPECT_EQ(listed(box, 1), 1);

        pick(types, "All Files (*.*)");
        // README has no dot, yet All Files lists it, so "*.*" is not applied as a literal pattern.
        EXPECT_EQ(listed(box, 3), 3) << "README has no dot, and is listed too";
        typeInto(find<QLineEdit>(box, "fileNameEdit"), "new.slp");
        find<QDialogButtonBox>(box, "buttonBox")->button(QDialogButtonBox::Open)->click();
    });
    // Open accepts a name that does not exist yet, and FileName comes back as the full path in the
    // directory, without the file being created.
    ASSERT_TRUE(qt.showFileDialog(dialog, FileDialogKind::Open));
    EXPECT_EQ(std::filesystem::path(dialog.FileName), file("new.slp"));
    EXPECT_FALSE(std::filesystem::exists(file("new.slp")));

    expectModal([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
    EXPECT_FALSE(qt.showFileDialog(dialog, FileDialogKind::Open));
    EXPECT_EQ(std::filesystem::path(dialog.FileName), file("new.slp")) << "a cancel keeps the last name";
}

TEST_F(QtPlatformTest, SaveAsReplacesWithoutAsking) {
    touch("bet.slp");
    QtPlatform qt(dir());
    CommonDialog dialog;
    dialog.filterNames = {"All Files (*.*)", "Betting Slip Files (*.slp)"};
    dialog.filterPatterns = {"*.* ", "*.slp"};
    dialog.FilterIndex = 2;
    expectModal([](QWidget* d) {
        auto* box = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(box, nullptr);
        // The dialog must be in save mode, with a Save button.
        EXPECT_EQ(box->acceptMode(), QFileDialog::AcceptSave);
        typeInto(find<QLineEdit>(box, "fileNameEdit"), "bet.slp");
        // A question about replacing would trip the watchdog.
        find<QDialogButtonBox>(box, "buttonBox")->button(QDialogButtonBox::Save)->click();
    });
    ASSERT_TRUE(qt.showFileDialog(dialog, FileDialogKind::SaveAs));
    EXPECT_EQ(std::filesystem::path(dialog.FileName), file("bet.slp"));
}

TEST_F(QtPlatformTest, HelpWindowShowsTheHelpFileAndClosesOnRequest) {
    // The help file is read from the source tree's data folder.
    QtPlatform qt(dir(), QStringLiteral(PENNANT_SOURCE_DIR "/data/Pennant.hlp"));
    ASSERT_TRUE(qt.showHelp());
    HelpWindow* help = qt.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QString shown = help->browser()->toPlainText();
    // The help text must name every bet type that betTypes() lists.
    for (const BetType& type : betTypes()) EXPECT_TRUE(shown.contains(QString::fromLatin1(type.name))) << type.name;
    for (const char* words : {"non-runner", "opening balance", "Lucky bonuses", "Bet slips", "Tax on the stake"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(words), Qt::CaseInsensitive)) << words;
    // closeHelp hides the window but leaves it in place, so the same pointer is checked
    // afterwards.
    qt.closeHelp();
    EXPECT_FALSE(help->isVisible());
}

TEST_F(QtPlatformTest, EscPutsTheHelpWindowAway) {
    QtPlatform qt(dir(), QStringLiteral(PENNANT_SOURCE_DIR "/data/Pennant.hlp"));
    ASSERT_TRUE(qt.showHelp());
    HelpWindow* help = qt.helpWindow();
    // Both calls make the help window active, so the Escape key press reaches it.
    help->activateWindow();
    QApplication::setActiveWindow(help);
    QTest::keyClick(help->browser(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

TEST_F(QtPlatformTest, MissingHelpFileIsReportedFromTheMenu) {
    // This help path is in the test directory, where no such file is ever created.
    QtPlatform qt(dir(), QString::fromStdString(file("Pennant.hlp").string()));
    EXPECT_FALSE(qt.showHelp());
    // The window either does not exist or is not shown.
    EXPECT_FALSE(qt.helpWindow() && qt.helpWindow()->isVisible());

    FrmMainWindow w(dir(), qt);
    // The platform is told about the main window before Form_Load, and then the menu is used.
    qt.setWindow(&w);
    w.Form_Load();
    expectModal([](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains("Pennant.hlp"));
        box->accept();
    });
    // The box is expected before the menu item is triggered, because it opens modally. Its text
    // must name the missing file.
    trigger(&w, "mnuContents");
}

}  // namespace
}  // namespace pennant::testing
