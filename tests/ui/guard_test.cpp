// A handler that fails in a way the core does not handle: the user is told
// in a message box, and the window it happened in goes on working.
#include <functional>
#include <stdexcept>

#include "log/log_test_support.h"
#include "ui_fixture.h"

namespace pennant::testing {
namespace {

using Printer = std::function<bool(const PrintDocument&)>;

// One way a print can fail: a label for failure messages, a printer that throws, and the exact
// text the user must see.
struct Failure {
    const char* name;
    Printer print;
    std::string message;
};

// A std::exception adds its message after a CRLF to the fixed line; a thrown int carries no text,
// so only the fixed line is shown.
std::vector<Failure> failures() {
    return {
        {"a std::exception", [](const PrintDocument&) -> bool { throw std::runtime_error("the printer caught fire"); },
         "The command could not be completed.\r\nthe printer caught fire"},
        {"anything else", [](const PrintDocument&) -> bool { throw 42; }, "The command could not be completed."},
    };
}

bool printsFine(const PrintDocument&) {
    return true;
}

class Guard : public UiTest {
protected:
    // Each failure must give exactly one Stop message titled Pennant95; the list is cleared so the
    // next failure counts from zero.
    void expectReported(const Failure& f) {
        ASSERT_EQ(platform.messages.size(), 1u) << f.name;
        EXPECT_EQ(platform.messages[0].title, "Pennant95") << f.name;
        EXPECT_EQ(platform.messages[0].text, f.message) << f.name;
        EXPECT_EQ(platform.messages[0].icon, Icon::Stop) << f.name;
        platform.messages.clear();
    }
};

TEST_F(Guard, ViewerHandlerFailureIsReportedAndTheViewerGoesOn) {
    writeFile(file("DEFAULT.BSL"), sampleRecord("Red Rum").toBytes());
    FrmMainWindow& w = mainWindow();
    bool stillOpen = false, pickModeWorks = false;
    expectModal([&](QWidget* viewer) {
        for (const Failure& f : failures()) {
            // Each failing printer in turn, inside the modal viewer, then one that prints.
            platform.onPrint = f.print;
            find<QPushButton>(viewer, "Command3")->click();
            expectReported(f);
        }
        platform.onPrint = printsFine;
        find<QPushButton>(viewer, "Command3")->click();
        // Command1 entering pick mode, with Command5 shown, proves the viewer still handles clicks
        // after the failures.
        find<QPushButton>(viewer, "Command1")->click();
        pickModeWorks = find<QPushButton>(viewer, "Command5")->isVisible();
        stillOpen = viewer->isVisible();
        // Escape leaves pick mode; Command4 then closes the viewer so that mnuView's modal call
        // returns.
        QTest::keyClick(viewer, Qt::Key_Escape);
        find<QPushButton>(viewer, "Command4")->click();
    });
    trigger(&w, "mnuView");
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(pickModeWorks);
    // Three attempts are counted, the two that threw and the one that worked, and no message is
    // left over.
    EXPECT_EQ(platform.printed, 3);
    EXPECT_TRUE(platform.messages.empty());

    // The program goes on: the main window still prices a bet.
    pick(find<QComboBox>(&w, "Combo7"), "Single");
    find<QRadioButton>(&w, "Option1")->click();
    EXPECT_EQ(find<QLabel>(&w, "Label37")->text(), "2.00");
}

TEST_F(Guard, MainWindowHandlerFailureIsReportedAndTheWindowGoesOn) {
    FrmMainWindow& w = mainWindow();
    pick(find<QComboBox>(&w, "Combo7"), "Single");
    find<QRadioButton>(&w, "Option1")->click();
    // The same failures through the main window's Print menu, after pricing a Single so there is a
    // bet to print.
    for (const Failure& f : failures()) {
        platform.onPrint = f.print;
        trigger(&w, "mnuPrint");
        expectReported(f);
    }
    platform.onPrint = printsFine;
    trigger(&w, "mnuPrint");
    EXPECT_EQ(platform.printed, 3);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(find<QLabel>(&w, "Label37")->text(), "2.00");
}

}  // namespace
}  // namespace pennant::testing
