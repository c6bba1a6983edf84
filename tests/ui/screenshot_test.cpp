// Pictures of the windows for a person to look at: the main window with a
// priced Lucky 15, the about box, a short message, and the windows on a dark
// desktop, saved under the build tree. Run once at scale 1 and once with
// QT_SCALE_FACTOR=2 (a second ctest entry).
#include <QAbstractItemView>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>

#include "log/log_file.h"
#include "log/log_grid.h"
#include "ui/frm_about.h"
#include "ui/frm_log.h"
#include "ui/frm_stats.h"
#include "ui/qt_platform.h"
#include "ui_fixture.h"

namespace pennant::testing {
namespace {

// The widget's own area as laid out, against what its contents need.
void expectNothingClipped(QWidget* root) {
    // Only labels visible within root are measured; any widget hidden by itself or by a parent is
    // skipped, as is every widget that is not a label.
    for (auto* w : root->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(root) || qobject_cast<QLabel*>(w) == nullptr) continue;
        auto* l = static_cast<QLabel*>(w);
        // Empty labels have nothing to cut, and labels whose object name starts with Panel are
        // left out of the check.
        if (l->text().isEmpty() || l->objectName().startsWith(QStringLiteral("Panel"))) continue;
        // A label with a buddy shows its '&' as the shortcut's underline.
        QString shown = l->buddy() ? QString(l->text()).remove(QLatin1Char('&')) : l->text();
        // One pixel of slack: text whose advance is 80 pixels passes in a contents rectangle 79
        // wide and fails in one 78 wide.
        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(shown) - 1)
            << l->objectName().toStdString() << " '" << l->text().toStdString() << "' is cut";
    }
}

// How far apart two colours are for the eye: the ratio of their relative
// luminances, 1 for the same colour, 21 for black on white. Bold or large
// text reads from 3.
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance: each channel is linearised, then weighted 0.2126, 0.7152 and 0.0722 for
    // red, green and blue, so white gives 1 and black gives 0.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    double la = luminance(a), lb = luminance(b);
    // Dividing the larger by the smaller makes the order of the arguments irrelevant. The 0.05
    // added to both keeps black from dividing by zero, so white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every label's text against what it is drawn on: its own background when
// it fills one, else the window's.
void expectReadable(QWidget* root) {
    for (auto* l : root->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(root)) continue;
        QColor text = l->palette().color(l->foregroundRole());
        // A label that does not fill its own background shows its parent through it, so the
        // parent's Window colour is the ground; this reads the parent's palette, not root's.
        QColor ground = l->autoFillBackground() ? l->palette().color(l->backgroundRole())
                                                : l->parentWidget()->palette().color(QPalette::Window);
        EXPECT_GE(contrast(text, ground), 3.0) << l->objectName().toStdString() << " " << text.name().toStdString()
                                               << " on " << ground.name().toStdString();
    }
}

// A dark desktop's palette, set on the whole program for one test.
class DarkPalette {
public:
    // The program's palette is copied in the initialiser before the body replaces it, so the
    // destructor can put back exactly what was there.
    DarkPalette() : saved_(QApplication::palette()) {
        QPalette dark;
        const QColor window(0x2d, 0x2d, 0x30), field(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, text);
        dark.setColor(QPalette::Base, field);
        dark.setColor(QPalette::AlternateBase, window);
        dark.setColor(QPalette::Text, text);
        dark.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x40));
        dark.setColor(QPalette::ButtonText, text);
        dark.setColor(QPalette::BrightText, QColor(0xff, 0x55, 0x55));
        dark.setColor(QPalette::Light, QColor(0x50, 0x50, 0x55));
        dark.setColor(QPalette::Midlight, QColor(0x40, 0x40, 0x44));
        dark.setColor(QPalette::Mid, QColor(0x28, 0x28, 0x2b));
        dark.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
        dark.setColor(QPalette::Shadow, QColor(0x0a, 0x0a, 0x0a));
        dark.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
        dark.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
        dark.setColor(QPalette::ToolTipBase, window);
        dark.setColor(QPalette::ToolTipText, text);
        dark.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
        // setColor without a group sets every state, so only disabled text in these three roles is
        // overridden to mid grey; all other roles look the same when disabled.
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
        QApplication::setPalette(dark);
    }
    // Restoring in the destructor ties the dark desktop to the object's scope, so an ASSERT that
    // leaves the test early still puts the palette back.
    ~DarkPalette() { QApplication::setPalette(saved_); }
    // Copies are refused so that the saved palette is restored once, by a single owner.
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QPalette saved_;
};

class Screenshot : public UiTest {
protected:
    void enterLucky15(FrmMainWindow& w);
    // Nothing clipped or squeezed on the main window, then its picture.
    void expectTidyAndSave(FrmMainWindow& w, const QString& name) {
        expectNothingClipped(&w);
        // The central widget's minimumSizeHint is what its layout needs. A laid-out size smaller
        // in either direction means controls overlap.
        QSize needed = w.centralWidget()->minimumSizeHint(), given = w.centralWidget()->size();
        EXPECT_LE(needed.width(), given.width()) << "controls squeezed into each other";
        EXPECT_LE(needed.height(), given.height()) << "controls squeezed into each other";
        // grab paints at the window's device pixel ratio, and screenshotPath puts that ratio in
        // the file name, so the runs at scale 1 and scale 2 write separate pictures.
        EXPECT_TRUE(w.grab().save(screenshotPath(w, name)));
    }
};

void Screenshot::enterLucky15(FrmMainWindow& w) {
    // Each of the four rows gets odds, a horse's name and the radio button numbered 3r+1, so rows
    // 0 to 3 click Option1, Option4, Option7 and Option10.
    pick(find<QComboBox>(&w, "Combo7"), "Lucky 15");
    const char* odds[] = {"5/2", "11/4", "EVENS", "100/30"};
    const char* names[] = {"Desert Orchid", "Red Rum", "Arkle", "Best Mate"};
    for (int r = 0; r < 4; ++r) {
        pick(find<QComboBox>(&w, QStringLiteral("Combo1_%1").arg(r)), odds[r]);
        typeInto(find<QLineEdit>(&w, QStringLiteral("Text%1").arg(r + 1)), names[r]);
        find<QRadioButton>(&w, QStringLiteral("Option%1").arg(r * 3 + 1))->click();
    }
    // Runs the events posted by the last click before the caller reads the model.
    settle();
}

TEST_F(Screenshot, MainWindowWithALucky15) {
    FrmMainWindow& w = mainWindow();
    enterLucky15(w);
    // Model label 52 must read 15 and label 49 must be filled before anything is saved; ASSERT
    // stops the test so no picture of a wrong state is written.
    ASSERT_EQ(w.model().Label[52], "15");
    ASSERT_FALSE(w.model().Label[49].empty());
    expectTidyAndSave(w, QStringLiteral("main_lucky15"));
}

TEST_F(Screenshot, EachWayLucky15WithARule4AndADeadHeat) {
    FrmMainWindow& w = mainWindow();
    // Option22 is clicked before the selections are entered and Option25 after them. With these
    // choices the same Lucky 15 reads 30 in label 52 rather than 15.
    find<QRadioButton>(&w, "Option22")->click();
    enterLucky15(w);
    find<QRadioButton>(&w, "Option25")->click();  // row 2 placed
    pick(find<QComboBox>(&w, "Combo3_0"), "25");
    pick(find<QComboBox>(&w, "Combo4_2"), "1/2");
    settle();
    ASSERT_EQ(w.model().Label[52], "30");
    ASSERT_FALSE(w.model().Label[70].empty());
    // isVisible rather than isVisibleTo, so each of these controls and all of its parents must
    // really be shown.
    for (const char* name : {"Label76", "Label70", "Label71", "Label72", "Label73", "Option24", "Option25"})
        EXPECT_TRUE(find<QWidget>(&w, name)->isVisible()) << name;
    expectTidyAndSave(w, QStringLiteral("main_each_way"));
}

TEST_F(Screenshot, DecimalOddsList) {
    FrmMainWindow& w = mainWindow();
    // After mnuDecimal the first odds box starts at 2.00. Its opened list lives in its own
    // top-level window, which box->view()->window() returns and which is grabbed.
    trigger(&w, "mnuDecimal");
    auto* box = find<QComboBox>(&w, "Combo1_0");
    ASSERT_EQ(box->currentText(), "2.00");
    box->showPopup();
    settle();
    QWidget* list = box->view()->window();
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->grab().save(screenshotPath(*list, QStringLiteral("decimal_odds_list"))));
    box->hidePopup();
}

TEST_F(Screenshot, AboutBox) {
    // A standalone about box with no parent, checked only for cut labels.
    FrmAbout about;
    about.show();
    settle();
    expectNothingClipped(&about);
    EXPECT_TRUE(about.grab().save(screenshotPath(about, QStringLiteral("about"))));
}

// "Invalid number" under the program's name: the whole title has room.
TEST_F(Screenshot, ShortMessage) {
    QtPlatform qt(dir());
    // The handler is announced before messageBox, which runs a modal loop and returns only when
    // the dialog closes. The watchdog hands the dialog over, and the handler saves it and accepts
    // it to end that loop.
    expectModal([](QWidget* d) {
        EXPECT_TRUE(d->grab().save(screenshotPath(*d, QStringLiteral("message_short"))));
        qobject_cast<QDialog*>(d)->accept();
    });
    qt.messageBox({"Invalid number", "", Icon::None, Buttons::Ok});
}

// Forty bets over October to December 2026: a good start, a long losing
// stretch through November that takes the balance below 0, and a recovery.
struct StatsLog {
    // Every record's toBytes joined together, the contents of a log file.
    std::string bytes;
    // The running balance of each row as the log grid shows it, one per record.
    std::vector<double> balances;
};
StatsLog mixedStatsLog(double opening) {
    const char* types[] = {"Single", "Double", "Trixie", "Yankee", "Lucky 15"};
    const char* stakes[] = {"5.00", "4.00", "4.00", "5.50", "7.50"};
    bool dayFirst = systemDateOrder() == DateOrder::DayFirst;
    std::vector<LogRecord> records;
    for (int i = 0; i < 40; ++i) {
        // Fourteen bets a month, two days apart: i 0 to 13 fall in October on days 1 to 27, i 14
        // to 27 in November and i 28 to 39 in December. For example, i 15 is day 3 of month 11.
        int month = 10 + i / 14, day = 1 + (i % 14) * 2;
        // The winners are i 0, 3, 6 and 9, then only 18 and 27 in November, then every even i from
        // 28 on.
        bool won = (i < 12 && i % 3 == 0) || (i >= 14 && i < 28 && i % 9 == 0) || (i >= 28 && i % 2 == 0);
        double stake = std::stod(stakes[i % 5]);
        // A winner returns 4.5 times its stake when i is a multiple of 4 and 2.25 times otherwise,
        // with 60 more at i 34. There the stake is 7.50 (i % 5 is 4), so the payout is 7.50 × 2.25
        // + 60 = 76.875.
        double payout = won ? stake * (i % 4 == 0 ? 4.5 : 2.25) + (i == 34 ? 60 : 0) : 0;
        LogRecord r;
        char date[16];
        // The system's date order decides the layout, so i 15 is written 03/11/2026 when the day
        // comes first and 11/03/2026 otherwise.
        std::snprintf(date, sizeof date, "%02d/%02d/2026", dayFirst ? day : month, dayFirst ? month : day);
        r.setRowHeight("200");
        r.setBetDate(date);
        r.setBetType(types[i % 5]);
        r.setBetTerms("WIN");
        r.setStakePerBet(stakes[i % 5]);
        r.setTotalStake(stakes[i % 5]);
        r.setSelName(0, "Arkle");
        r.setSelResult(0, won ? "WON" : "LOST");
        r.setSelOdds(0, "5/2");
        r.setPayout(won ? twoDecimals(payout) : "0");
        r.setTaxPaid("0");
        r.setLogOpeningBalance("0");
        records.push_back(r);
    }
    StatsLog log;
    for (const LogRecord& r : records) log.bytes += r.toBytes();
    // Balances come from the grid the log viewer builds, starting from opening. readLeading takes
    // the number at the front of each Balance cell.
    for (const LogGridRow& row : buildLogGrid(records, opening).rows)
        log.balances.push_back(readLeading(row.cells[static_cast<std::size_t>(LogColumn::Balance)]));
    return log;
}

TEST_F(Screenshot, StatisticsWindow) {
    StatsLog log = mixedStatsLog(20.0);
    // One balance per bet. The lowest must be below 0 and the last above 0, the shape the chart is
    // meant to show.
    ASSERT_EQ(log.balances.size(), 40u);
    EXPECT_LT(*std::min_element(log.balances.begin(), log.balances.end()), 0.0);
    EXPECT_GT(log.balances.back(), 0.0);
    for (bool darkDesktop : {false, true}) {
        // Emplaced only on the dark pass. Because it is declared before stats, the window is
        // destroyed first at the end of each pass and the palette is restored after it.
        std::optional<DarkPalette> dark;
        if (darkDesktop) dark.emplace();
        FrmStats stats(platform, log.bytes, log.balances, systemDateOrder());
        stats.setLogName("DEFAULT.BSL");
        stats.show();
        settle();
        // Figure1 must read the bet count, 40, under both palettes.
        ASSERT_EQ(find<QLabel>(&stats, "Figure1")->text(), "40");
        expectNothingClipped(&stats);
        expectReadable(&stats);
        QString name = darkDesktop ? QStringLiteral("dark_statistics") : QStringLiteral("statistics");
        EXPECT_TRUE(stats.grab().save(screenshotPath(stats, name)));
    }
    // A window open when the desktop turns dark draws its chart afresh.
    FrmStats stats(platform, log.bytes, log.balances, systemDateOrder());
    stats.show();
    settle();
    // Changing the palette after show is what is tested here; the following settle lets the
    // palette change reach the open window.
    DarkPalette dark;
    settle();
    auto* view = find<QChartView>(&stats, "ChartBalance");
    // The chart's background must follow the window's Base colour, and that colour must no longer
    // be white, so the chart was redrawn dark rather than kept as drawn on show.
    EXPECT_EQ(view->chart()->backgroundBrush().color(), stats.palette().color(QPalette::Base));
    EXPECT_NE(stats.palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(Screenshot, DarkDesktop) {
    DarkPalette dark;
    // A log that ends below 0, from an opening balance below 0.
    {
        // The stream has its own block so the file is flushed and closed before the main window
        // reads it.
        std::ofstream log(file("DEFAULT.BSL"), std::ios::binary);
        const char* results[][3] = {{"Red Rum", "WON", "5/2"}, {"Arkle", "LOST", "7/4"}, {"Best Mate", "LOST", "2/1"}};
        for (const auto& [name, result, odds] : results) {
            LogRecord r;
            r.setRowHeight("200");
            r.setBetDate("02/01/2026");
            r.setBetType("Single");
            r.setBetTerms("WIN");
            r.setStakePerBet("5.00");
            r.setTotalStake("5.00");
            r.setSelName(0, name);
            r.setSelResult(0, result);
            r.setSelOdds(0, odds);
            // Only the winner pays: 17.50 on a 5.00 stake. From -25 the balance ends at -25 +
            // 17.50 - 15.00 = -22.50, the closing figure checked below.
            r.setPayout(std::string(result) == "WON" ? "17.50" : "0");
            r.setTaxPaid("0");
            r.setLogOpeningBalance("-25");
            log << r.toBytes();
        }
    }
    FrmMainWindow& w = mainWindow();
    // Matches the -25 opening balance written in each record.
    w.project().OpeningBalance = Dyn("-25");
    enterLucky15(w);
    expectReadable(&w);
    EXPECT_TRUE(w.grab().save(screenshotPath(w, QStringLiteral("dark_main"))));

    FrmLog viewer(
        w.model(), [&w] { w.refresh(); }, &w);
    viewer.show();
    settle();
    auto* closing = find<QLabel>(&viewer, "Label4");
    ASSERT_EQ(closing->text(), "-22.50");
    expectReadable(&viewer);
    for (const char* balance : {"Label3", "Label4"}) {
        auto* l = find<QLabel>(&viewer, balance);
        // Balances below 0 are drawn in pure red. Against the dark window colour that is about
        // 0.263 / 0.076, roughly 3.4, just clearing the 3 the next check asks for.
        EXPECT_EQ(l->palette().color(l->foregroundRole()), QColor(255, 0, 0)) << balance << " is below 0";
        EXPECT_GE(contrast(l->palette().color(l->foregroundRole()), viewer.palette().color(QPalette::Window)), 3.0)
            << balance;
    }
    auto* grid = find<QTableView>(&viewer, "Grid1");
    EXPECT_GE(contrast(grid->palette().color(QPalette::Text), grid->palette().color(QPalette::Base)), 3.0);
    EXPECT_TRUE(viewer.grab().save(screenshotPath(viewer, QStringLiteral("dark_log_viewer"))));

    // This time the about box has the main window as its parent and is checked under the dark
    // palette.
    FrmAbout about(&w);
    about.show();
    settle();
    expectReadable(&about);
    EXPECT_TRUE(about.grab().save(screenshotPath(about, QStringLiteral("dark_about"))));
}

}  // namespace
}  // namespace pennant::testing
