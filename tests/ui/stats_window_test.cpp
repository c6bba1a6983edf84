// The statistics window and the viewer's export, through their widgets.
#include <QAreaSeries>
#include <QChartView>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <iterator>

#include "log/log_file.h"
#include "log/log_test_support.h"
#include "log/log_text.h"
#include "print/print_document.h"
#include "ui/frm_log.h"
#include "ui/frm_stats.h"
#include "ui_fixture.h"

namespace pennant::testing {
namespace {

namespace fs = std::filesystem;

// A day of 2026 written as the system's short date orders it.
std::string date(int day, int month) {
    char text[16];
    // Uses the same date order as the system so the window reads the right day: date(3, 12) is
    // 03/12/2026 when the day comes first and 12/03/2026 otherwise.
    bool dayFirst = systemDateOrder() == DateOrder::DayFirst;
    std::snprintf(text, sizeof text, "%02d/%02d/2026", dayFirst ? day : month, dayFirst ? month : day);
    return text;
}

LogRecord bet(const std::string& when, const std::string& type, const std::string& stake, const std::string& payout) {
    LogRecord r;
    r.setRowHeight("200");
    r.setBetDate(when);
    r.setBetType(type);
    r.setBetTerms("WIN");
    r.setStakePerBet(stake);
    r.setTotalStake(stake);
    r.setSelName(0, "Arkle");
    // A payout of exactly "0" marks the one selection LOST; any other payout marks it WON.
    r.setSelResult(0, payout == "0" ? "LOST" : "WON");
    r.setSelOdds(0, "4/1");
    r.setPayout(payout);
    r.setTaxPaid("0");
    r.setLogOpeningBalance("0");
    return r;
}

class StatsWindowTest : public UiTest {
protected:
    // The viewer's Qt parent is the main window. Deleting it here, before the base TearDown
    // destroys that window, keeps the parent from deleting it while viewer_ still owns it.
    void TearDown() override {
        viewer_.reset();
        UiTest::TearDown();
    }
    // Overwrites DEFAULT.BSL and closes it before the main window is created, so the window loads
    // these records. mainWindow() builds the window only on its first call in a test.
    FrmLog& open(const std::vector<LogRecord>& records, Dyn opening = 0.0) {
        std::ofstream out(file("DEFAULT.BSL"), std::ios::binary | std::ios::trunc);
        for (const LogRecord& r : records) out << r.toBytes();
        out.close();
        FrmMainWindow& w = mainWindow();
        w.project().OpeningBalance = opening;
        viewer_ = std::make_unique<FrmLog>(
            w.model(), [&w] { w.refresh(); }, &w);
        viewer_->show();
        settle();
        return *viewer_;
    }
    // Statistics from the viewer; `use` acts on the window, which is then closed.
    void withStats(const std::function<void(QDialog*)>& use) {
        // The handler is announced before Command6 is clicked, because the click opens the
        // statistics as a modal dialog and returns only after it closes. reject ends the dialog
        // once use is done.
        expectModal([&](QWidget* d) {
            auto* dialog = qobject_cast<QDialog*>(d);
            // A failed ASSERT returns from this lambda only; the dialog is then left open, and the
            // watchdog fails the test and closes it after 2 s.
            ASSERT_NE(dialog, nullptr);
            use(dialog);
            dialog->reject();
        });
        click(viewer_.get(), "Command6");
    }

    std::unique_ptr<FrmLog> viewer_;
};

QString figure(QWidget* w, int n) {
    return find<QLabel>(w, QStringLiteral("Figure%1").arg(n))->text();
}

QString cell(QWidget* w, const char* table, int row, int column) {
    return find<QTableView>(w, QString::fromLatin1(table))->model()->index(row, column).data().toString();
}

// Three losing singles and one winning double: 7.00 staked in all and 5.00 returned.
const std::vector<LogRecord> kFourBets = {
    bet(date(1, 11), "Single", "2.00", "0"),
    bet(date(15, 11), "Double", "1.00", "5.00"),
    bet(date(3, 12), "Single", "3.00", "0"),
    bet(date(20, 12), "Single", "1.00", "0"),
};

TEST_F(StatsWindowTest, FiguresOfTheWholeLogThenOfARange) {
    open(kFourBets);
    withStats([&](QDialog* s) {
        EXPECT_EQ(s->objectName(), "frmStats");
        EXPECT_EQ(s->windowTitle(), "Log Statistics");
        // Traced from kFourBets: 4 bets, 1 won, 1 of 4 is 25.0%, stakes 7.00, returns 5.00, 5.00 -
        // 7.00 = -2.00 and -2 / 7 = -28.6%. The last two bets lost, giving 2 lost.
        const char* all[] = {"4", "1", "25.0%", "7.00", "5.00", "-2.00", "-28.6%", "", "2", "2 lost"};
        for (int n = 1; n <= 10; ++n) {
            if (n == 8) continue;
            EXPECT_EQ(figure(s, n), all[n - 1]) << n;
        }
        // The double's 5.00 return less its 1.00 stake gives 4.00, dated in the system's order.
        EXPECT_EQ(figure(s, 8), QString::fromStdString("4.00 on " + date(15, 11) + ", Double"));
        // Per bet type in the list's order; per month ascending.
        EXPECT_EQ(cell(s, "GridTypes", 0, 0), "Single");
        EXPECT_EQ(cell(s, "GridTypes", 0, 1), "3");
        EXPECT_EQ(cell(s, "GridTypes", 1, 0), "Double");
        EXPECT_EQ(cell(s, "GridTypes", 1, 6), "4.00");
        EXPECT_EQ(cell(s, "GridMonths", 0, 0), "November 2026");
        EXPECT_EQ(cell(s, "GridMonths", 1, 0), "December 2026");
        EXPECT_EQ(cell(s, "GridMonths", 1, 4), "4.00");

        // From the first of December, To left open.
        find<QLineEdit>(s, "TextFrom")->setText(QString::fromStdString(date(1, 12)));
        // Command1 applies the dates. From 1 December only the bets of 3 and 20 December count:
        // none won, and 3.00 + 1.00 lost gives -4.00. With no winner, figure 8 is empty.
        click(s, "Command1");
        EXPECT_EQ(figure(s, 1), "2");
        EXPECT_EQ(figure(s, 2), "0");
        EXPECT_EQ(figure(s, 6), "-4.00");
        EXPECT_EQ(figure(s, 8), "");
        EXPECT_EQ(find<QTableView>(s, "GridMonths")->model()->rowCount(), 1);
        EXPECT_EQ(cell(s, "GridMonths", 0, 0), "December 2026");

        // Both ends: the one bet of 15 November to 2 December.
        find<QLineEdit>(s, "TextFrom")->setText(QString::fromStdString(date(15, 11)));
        find<QLineEdit>(s, "TextTo")->setText(QString::fromStdString(date(2, 12)));
        click(s, "Command1");
        EXPECT_EQ(figure(s, 1), "1");
        EXPECT_EQ(figure(s, 10), "1 won");
        // No message went through the platform, so both ranges were read as dates.
        EXPECT_TRUE(platform.messages.empty());
    });
}

TEST_F(StatsWindowTest, EnterInADateBoxApplies) {
    open(kFourBets);
    withStats([&](QDialog* s) {
        auto* to = find<QLineEdit>(s, "TextTo");
        to->setFocus();
        to->setText(QString::fromStdString(date(30, 11)));
        // Return in the To box applies the range, leaving the bets of 1 and 15 November, and the
        // dialog must stay open rather than close.
        QTest::keyClick(to, Qt::Key_Return);
        settle();
        EXPECT_EQ(figure(s, 1), "2");
        EXPECT_TRUE(s->isVisible());
    });
}

TEST_F(StatsWindowTest, AnAmountTooLargeToCountSaysSo) {
    FrmMainWindow& w = mainWindow();
    // A stake of 9E99 is passed straight to FrmStats with a single balance of 0, with no viewer
    // involved.
    std::string bytes = bet(date(1, 11), "Single", "9E99", "0").toBytes();
    FrmStats stats(platform, bytes, {0.0}, systemDateOrder(), &w);
    // Constructing the window alone must raise exactly one message saying the amount is too large,
    // and figure 1 stays blank.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("too large"), std::string::npos);
    EXPECT_EQ(figure(&stats, 1), "");
}

TEST_F(StatsWindowTest, AnUnreadableDateSaysSoAndChangesNothing) {
    open(kFourBets);
    withStats([&](QDialog* s) {
        find<QLineEdit>(s, "TextFrom")->setText(QString::fromStdString(date(1, 12)));
        click(s, "Command1");
        ASSERT_EQ(figure(s, 1), "2");
        // Each bad To value must give exactly one message quoting it and leave the From-only
        // figure at 2. Clearing the messages keeps the count at 1 for each value.
        for (const char* bad : {"31/31/2026", "yesterday", "1/2"}) {
            find<QLineEdit>(s, "TextTo")->setText(QString::fromLatin1(bad));
            click(s, "Command1");
            ASSERT_EQ(platform.messages.size(), 1u) << bad;
            EXPECT_NE(platform.messages[0].text.find(std::string("To is not a date: ") + bad), std::string::npos);
            EXPECT_EQ(figure(s, 1), "2") << bad;
            platform.messages.clear();
        }
    });
}

// The balance line as drawn: the part above 0 and the part below, each with
// the points where it meets 0.
QList<QPointF> drawn(QWidget* s, int part) {
    auto* view = find<QChartView>(s, "ChartBalance");
    // Series 0 is the part above 0 and series 1 the part below. A missing index or a series that
    // is not an area yields an empty list.
    auto* area = qobject_cast<QAreaSeries*>(view->chart()->series().value(part));
    return area ? area->upperSeries()->points() : QList<QPointF>();
}

TEST_F(StatsWindowTest, ChartFollowsTheBalanceAndTheRange) {
    open(kFourBets, 1.0);  // balances -1, 3, 0, -1
    withStats([&](QDialog* s) {
        // Above 0 and below 0, split where the line crosses 0 (x 1.25).
        EXPECT_EQ(drawn(s, 0), (QList<QPointF>{{1, 0}, {1.25, 0}, {2, 3}, {3, 0}, {4, 0}}));
        EXPECT_EQ(drawn(s, 1), (QList<QPointF>{{1, -1}, {1.25, 0}, {2, 0}, {3, 0}, {4, -1}}));
        find<QLineEdit>(s, "TextFrom")->setText(QString::fromStdString(date(1, 12)));
        click(s, "Command1");
        // With From set to 1 December only x 3 and 4 remain, and they keep their places in the
        // whole log.
        EXPECT_EQ(drawn(s, 1), (QList<QPointF>{{3, 0}, {4, -1}}));
    });
}

TEST_F(StatsWindowTest, SaveChartWritesAPng) {
    open(kFourBets);
    fs::path target = file("balance.png");
    // The scripted file dialog answers with this path.
    platform.fileAnswers.push_back(target.string());
    withStats([&](QDialog* s) { click(s, "Command2"); });
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    // Exactly one file dialog is asked for, offering only *.png.
    EXPECT_EQ(platform.fileDialogs[0].dialog.filterPatterns, std::vector<std::string>{"*.png"});
    QImage image;
    // The file must load as a PNG wider than 100 pixels, that is, a drawn chart rather than an
    // empty image.
    ASSERT_TRUE(image.load(QString::fromStdString(target.string()), "PNG"));
    EXPECT_GT(image.width(), 100);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StatsWindowTest, PrintPrintsTheFiguresOfTheRange) {
    open(kFourBets);
    std::vector<std::string> page;
    // Catches the printed document as text lines; returning true reports the print as done.
    platform.onPrint = [&](const PrintDocument& d) {
        page = renderText(d);
        return true;
    };
    withStats([&](QDialog* s) {
        find<QLineEdit>(s, "TextFrom")->setText(QString::fromStdString(date(1, 12)));
        click(s, "Command1");
        click(s, "Command3");
    });
    ASSERT_EQ(platform.printed, 1);
    ASSERT_GE(page.size(), 4u);
    // The heading names the log, and the second line gives the range with To left open.
    EXPECT_EQ(page[0], "Log Statistics  DEFAULT.BSL");
    EXPECT_EQ(page[1], "From " + date(1, 12) + " to the last bet");
    std::string all;
    for (const std::string& line : page) all += line + "\n";
    EXPECT_NE(all.find("-4.00"), std::string::npos) << all;
    // Only the range is printed: the December loss of -4.00 appears and November does not.
    EXPECT_EQ(all.find("November"), std::string::npos) << all;
}

TEST_F(StatsWindowTest, StatisticsAndExportHideInPickMode) {
    open(kFourBets);
    // Command1 on the viewer enters pick mode, which must hide the statistics and export buttons;
    // Escape must bring them back.
    click(viewer_.get(), "Command1");
    for (const char* name : {"Command6", "Command7"})
        EXPECT_FALSE(find(viewer_.get(), QString::fromLatin1(name))->isVisible()) << name;
    QTest::keyClick(viewer_.get(), Qt::Key_Escape);
    settle();
    for (const char* name : {"Command6", "Command7"})
        EXPECT_TRUE(find(viewer_.get(), QString::fromLatin1(name))->isVisible()) << name;
}

TEST_F(StatsWindowTest, ExportWritesTheCommandLineCsv) {
    open(kFourBets, Dyn("-25"));
    fs::path target = file("out.csv");
    platform.fileAnswers.push_back(target.string());
    // Export works straight from the viewer; a single Save As dialog supplies the path.
    click(viewer_.get(), "Command7");
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.fileDialogs[0].kind, FileDialogKind::SaveAs);
    std::string log = fileBytes(file("DEFAULT.BSL"));
    // The file must equal, byte for byte, logText's Csv form of the same log at the same -25
    // opening balance.
    EXPECT_EQ(fileBytes(target), logText(log, Dyn("-25"), LogTextForm::Csv));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(StatsWindowTest, AFailedExportSaysSoAndLeavesNoFile) {
    open(kFourBets);
    // The directory does not exist. The export must fail and report it rather than create the
    // directory.
    fs::path target = file("missing-dir") / "out.csv";
    platform.fileAnswers.push_back(target.string());
    click(viewer_.get(), "Command7");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("could not be exported"), std::string::npos);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(file("missing-dir")));
}

}  // namespace
}  // namespace pennant::testing
