// Printing from the windows: File > Print on the real main window, reports
// put on paper by Qt as PDF files and read back with poppler's tools, a long
// log over several pages, and the print preview that stands in when there
// is no printer.
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "log/log_file.h"
#include "log/log_test_support.h"
#include "print/log_report.h"
#include "app/print_commands.h"
#include "ui/qt_platform.h"
#include "ui/qt_printer.h"
#include "ui_fixture.h"

namespace pennant::testing {
namespace {

// ---- reading a PDF back ----

// A poppler tool's standard output; nullopt when the tool is not installed.
std::optional<QString> runTool(const QString& tool, const QStringList& args) {
    // QStandardPaths::findExecutable returns an empty string when the tool is not on the search
    // path, and that becomes nullopt so callers can tell a missing tool from empty output.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return std::nullopt;
    QProcess process;
    process.start(program, args);
    // A run that times out or exits non-zero only records a test failure; whatever standard output
    // was produced is still returned.
    EXPECT_TRUE(process.waitForFinished(30000)) << tool.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Tests that read PDFs back call this first and skip, rather than fail, on machines without
// poppler.
bool havePdfToText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

QString pdfText(const QString& pdf) {
    // -layout keeps each printed line on one text line with its column spacing, and "-" sends the
    // text to standard output. A missing tool yields an empty string, not an error.
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).value_or(QString());
}

// The PDF's text lines without their layout indent; blank lines dropped.
std::vector<std::string> pdfLines(const QString& pdf) {
    std::vector<std::string> lines;
    // pdftotext ends each page with a form feed, so lines are split on both newline and form feed;
    // otherwise a page's last line and the next page's first line would merge.
    for (const QString& line : pdfText(pdf).split(QRegularExpression(QStringLiteral("[\n\f]")))) {
        QString trimmed = line.trimmed();
        if (!trimmed.isEmpty()) lines.push_back(trimmed.toStdString());
    }
    return lines;
}

// One word as pdftotext -bbox reports it. Page is 1-based, in the order the page tags appear, and
// the y values are in the same units as the page heights in PdfWords.
struct Word {
    int page = 0;
    double xMin = 0, yMin = 0, yMax = 0;
    QString text;
};

// pageHeights is indexed from 0, while Word::page counts from 1, so page p's height is
// pageHeights[p - 1].
struct PdfWords {
    std::vector<double> pageHeights;
    std::vector<Word> words;

    // Exact, case-sensitive match on the whole word; every occurrence is returned in the order
    // pdftotext gave them.
    std::vector<Word> named(const QString& text) const {
        std::vector<Word> found;
        for (const Word& w : words)
            if (w.text == text) found.push_back(w);
        return found;
    }
};

// Every word of the PDF with its box, from pdftotext -bbox.
PdfWords pdfWords(const QString& pdf) {
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}).value_or(QString());
    // One alternation matches either a page tag, with its height in group 1, or a word tag, with
    // xMin, yMin, yMax and text in groups 2 to 5. xMax and the page width are matched but not
    // kept.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page width="[\d.]+" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
    PdfWords out;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        // Group 1 is non-empty only when a page tag matched, so this branch opens a new page and
        // reads no word fields.
        if (!m.captured(1).isEmpty()) {
            out.pageHeights.push_back(m.captured(1).toDouble());
            continue;
        }
        // A word's page is the number of page tags seen so far. After the second page tag, size()
        // is 2, so the word is on page 2.
        out.words.push_back({static_cast<int>(out.pageHeights.size()), m.captured(2).toDouble(), m.captured(3).toDouble(),
                             m.captured(4).toDouble(), m.captured(5)});
    }
    return out;
}

// The document's items in reading order, as one run of words.
QString wordsOf(const PrintDocument& document) {
    // simplified() collapses every run of whitespace to one space, so only the words and their
    // order count, not the spacing or line breaks.
    QStringList lines;
    for (const std::string& line : renderText(document)) lines << QString::fromStdString(line);
    return lines.join(QLatin1Char(' ')).simplified();
}

// Nothing lost, added or out of order between the document and the paper.
void expectPdfHolds(const QString& pdf, const PrintDocument& document) {
    // The PDF text is simplified the same way, so form feeds and layout padding vanish and any
    // dropped, added or reordered word makes the strings differ.
    EXPECT_EQ(pdfText(pdf).simplified().toStdString(), wordsOf(document).toStdString());
}

// ---- documents ----

// A log record of the given selections; RowHeight follows their number.
struct Sel {
    std::string name, result, odds;
};
LogRecord logged(const std::string& type, const std::string& total, const std::string& payout, const std::vector<Sel>& sels) {
    LogRecord r = sampleRecord("", payout, total);
    r.setBetType(type);
    // RowHeight is 200 per selection, so four selections give "800".
    r.setRowHeight(std::to_string(200 * sels.size()));
    for (std::size_t i = 0; i < sels.size(); ++i) {
        r.setSelName(i, sels[i].name);
        r.setSelResult(i, sels[i].result);
        r.setSelOdds(i, sels[i].odds);
    }
    return r;
}

// The exact lines renderText gives for yankeeOfFourWinners. Lines holding a single space are blank
// spacers, and the leading spaces centre the two headings. 11 bets at 1.00 make 11.00, 9% tax adds
// 0.99, and the total staked is 11.99.
const std::vector<std::string> kYankeeSummary = {
    "                             Pennant Calculator 95",
    " ",
    "                                Bet Calculation",
    "Bet Type: Yankee To WIN",
    "11 Bet/s @ 1.00 = 11.00",
    "Tax paid on stake @ 9% = 0.99",
    "Total Staked = 11.99",
    " ",
    "Selection1 WON @ EVENS",
    "Selection2 WON @ EVENS",
    "Selection3 WON @ EVENS",
    "Selection4 WON @ EVENS",
    "Winnings: 72.00",
    "Total won:72.00",
};

// Puts a no-printer handler in place for one test.
class NoPrinterHandlerScope {
public:
    // setNoPrinterHandler hands back the handler it replaces. The destructor puts that one back,
    // so a test's handler never leaks into later tests.
    explicit NoPrinterHandlerScope(NoPrinterHandler handler) : saved_(setNoPrinterHandler(std::move(handler))) {}
    ~NoPrinterHandlerScope() { setNoPrinterHandler(std::move(saved_)); }

private:
    NoPrinterHandler saved_;
};

class PrintTest : public UiTest {
protected:
    // The PDF goes into the fixture's directory, where file() resolves names.
    QString pdfPath(const std::string& name) const { return QString::fromStdString(file(name).string()); }

    // A Yankee at 1.00 with tax paid on the stake and four winners at EVENS.
    FrmMainWindow& yankeeOfFourWinners() {
        FrmMainWindow& w = mainWindow();
        // Each of the four rows must already read EVENS before its radio button is clicked. Row r
        // clicks Option(3r+1), so row 3 clicks Option10.
        pick(find<QComboBox>(&w, "Combo7"), "Yankee");
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(find<QComboBox>(&w, QStringLiteral("Combo1_%1").arg(row))->currentText(), "EVENS");
            find<QRadioButton>(&w, QStringLiteral("Option%1").arg(row * 3 + 1))->click();
        }
        // The tax check box and the winnings label are only read after pending events are
        // processed.
        settle();
        EXPECT_TRUE(find<QCheckBox>(&w, "Check1")->isChecked());
        EXPECT_EQ(find<QLabel>(&w, "Label49")->text(), "72.00");
        return w;
    }

    // The current log printed through the fake platform into a PDF file.
    PrintDocument printLogToPdf(const QString& pdf, Dyn opening) {
        Project project;
        // printCurrentLog is given the fixture's directory as programDir and the opening balance
        // under test.
        project.programDir = dir();
        project.OpeningBalance = std::move(opening);
        PrintDocument printed;
        // The handler keeps a copy of the document it was given and reports the PDF write's result
        // as the print's success.
        platform.onPrint = [&](const PrintDocument& doc) {
            printed = doc;
            return printDocumentToPdf(doc, pdf);
        };
        printCurrentLog(project, platform);
        EXPECT_EQ(platform.printed, 1);
        // The message is only streamed when the expectation fails, so messages[0] is read only
        // when there is at least one message.
        EXPECT_TRUE(platform.messages.empty()) << platform.messages[0].text;
        return printed;
    }
};

// Ctrl+P is clicked and then the menu item is triggered, so two prints are expected, and each must
// render exactly the on-screen summary. The handler returns true without writing a file, which
// means no PDF is produced and no message is shown.
TEST_F(PrintTest, CtrlPAndTheMenuPrintTheCalculationShown) {
    FrmMainWindow& w = yankeeOfFourWinners();
    std::vector<std::vector<std::string>> printed;
    // Each print is recorded as its rendered text lines, so the two prints can be compared line by
    // line with kYankeeSummary.
    platform.onPrint = [&](const PrintDocument& doc) {
        printed.push_back(renderText(doc));
        return true;
    };
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    settle();
    trigger(&w, "mnuPrint");

    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], kYankeeSummary);
    EXPECT_EQ(printed[1], kYankeeSummary);
    EXPECT_TRUE(platform.messages.empty());
    // The result label is read again to show that printing leaves the calculation untouched.
    EXPECT_EQ(find<QLabel>(&w, "Label49")->text(), "72.00") << "printing changes nothing";
}

TEST_F(PrintTest, CalculationPrintedThroughQtReadsBackFromThePdf) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    FrmMainWindow& w = yankeeOfFourWinners();
    const QString pdf = pdfPath("calc.pdf");
    platform.onPrint = [&](const PrintDocument& doc) { return printDocumentToPdf(doc, pdf); };
    QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
    settle();
    ASSERT_EQ(platform.printed, 1);
    ASSERT_TRUE(platform.messages.empty());

    std::vector<std::string> expected;
    // pdfLines trims lines and drops blank ones, so the expected lines are cut the same way:
    // spacer lines go and the centring spaces are trimmed.
    for (const std::string& line : kYankeeSummary)
        if (line != " ") expected.push_back(QString::fromStdString(line).trimmed().toStdString());
    EXPECT_EQ(pdfLines(pdf), expected);
    // One page tag means the whole calculation fits on a single sheet.
    EXPECT_EQ(pdfWords(pdf).pageHeights.size(), 1u);
}

TEST_F(PrintTest, LogReportInThePdfHasItsLinesAndItsColumnsLineUp) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const auto log = file("DEFAULT.BSL");
    appendRecord(log, logged("Single", "1.00", "0", {{"Red Rum", "LOST", "5/2"}}));
    appendRecord(log, logged("Yankee", "11.99", "72.00",
                             {{"Arkle", "WON", "EVENS"}, {"Best Mate", "WON", "EVENS"}, {"Denman", "WON", "EVENS"},
                              {"Dawn Run", "WON", "EVENS"}}));
    // The report shows this selection name as "Sel 1", as the expected text below requires.
    appendRecord(log, logged("Double", "2.00", "0", {{"Selection 1", "LOST", "9/4"}, {"Kauto Star", "WON", "6/4"}}));
    const QString pdf = pdfPath("log.pdf");
    // Starting from 100, the Single loses its 1.00 stake, giving 99. The Yankee adds 72.00 - 11.99
    // = 60.01, giving 159.01. The Double loses 2.00, giving the closing 157.01.
    const PrintDocument doc = printLogToPdf(pdf, 100.0);
    expectPdfHolds(pdf, doc);

    const std::string text = pdfText(pdf).simplified().toStdString();
    for (const char* part : {"Pennant Calculator 95 Logname: DEFAULT.BSL Opening Balance 100 ",
                             "Date Bet Win/Place Staked Results Won Lost Balance ",
                             "Single WIN 1.00 Red Rum LOST@5/2 -1 99 ",
                             "Yankee WIN 11.99 Arkle WON@EVENS 60.01 159.01 Best Mate WON@EVENS Denman WON@EVENS Dawn Run WON@EVENS",
                             "Double WIN 2.00 Sel 1 LOST@9/4 -2 157.01 Kauto Star WON@6/4 ",
                             "Closing Balance 157.01"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\nin: " << text;

    // Items at one column start at one x, whatever the widths before them.
    const PdfWords words = pdfWords(pdf);
    // A missing or repeated heading fails the test. A missing one gives -1, so its column checks
    // then fail instead of matching by chance.
    auto headingX = [&](const char* word) {
        auto found = words.named(QString::fromLatin1(word));
        EXPECT_EQ(found.size(), 1u) << word;
        return found.empty() ? -1.0 : found[0].xMin;
    };
    // Keys are x positions, so two headings at the same x would fold into one entry; the size
    // check below catches that.
    const std::map<double, std::set<QString>> columns = {
        {headingX("Date"), {"11/12/2026"}},
        {headingX("Win/Place"), {"WIN"}},
        {headingX("Staked"), {"1.00", "11.99", "2.00"}},
        {headingX("Results"), {"Red", "Arkle", "Best", "Denman", "Dawn", "Sel", "Kauto"}},
    };
    ASSERT_EQ(columns.size(), 4u) << "four different columns";
    // Only the heading contains "Bet", so its x marks the bet-type column that Single, Yankee and
    // Double must start at.
    auto bet = words.named(QStringLiteral("Bet"));  // the heading's and no other
    ASSERT_EQ(bet.size(), 1u);
    for (const char* type : {"Single", "Yankee", "Double"})
        for (const Word& w : words.named(QString::fromLatin1(type))) EXPECT_NEAR(w.xMin, bet[0].xMin, 0.1) << type;
    for (const auto& [x, texts] : columns) {
        for (const QString& t : texts) {
            auto found = words.named(t);
            EXPECT_FALSE(found.empty()) << t.toStdString();
            for (const Word& w : found) EXPECT_NEAR(w.xMin, x, 0.1) << t.toStdString();
        }
    }
    // The bet-type column must lie between Date and Win/Place, so the column order is checked as
    // well as the alignment.
    EXPECT_LT(headingX("Date"), bet[0].xMin);
    EXPECT_LT(bet[0].xMin, headingX("Win/Place"));
}

TEST_F(PrintTest, LongLogContinuesOnFurtherPagesWithNothingLost) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const int bets = 80;
    // Each record is appended to the same log file, and 80 rows are enough to need more than one
    // page.
    for (int k = 1; k <= bets; ++k) appendRecord(file("DEFAULT.BSL"), sampleRecord("Bet " + std::to_string(k)));
    const QString pdf = pdfPath("long.pdf");
    const PrintDocument doc = printLogToPdf(pdf, 0.0);

    const PdfWords words = pdfWords(pdf);
    const std::size_t pages = words.pageHeights.size();
    ASSERT_GE(pages, 2u);
    // pdftotext writes one form feed per page, so their count must equal the number of page tags.
    EXPECT_EQ(pdfText(pdf).count(QLatin1Char('\f')), static_cast<qsizetype>(pages));
    expectPdfHolds(pdf, doc);
    // The title appears once in the whole text, so continuation pages carry no repeated heading.
    EXPECT_EQ(pdfText(pdf).count(QStringLiteral("Pennant Calculator 95")), 1) << "no page headings";

    // Each page starts at the same top and keeps its lines inside the page.
    std::vector<double> top(pages + 1, 1e9);
    const Word* last = nullptr;  // in reading order
    for (const Word& w : words.words) {
        top[w.page] = std::min(top[w.page], w.yMin);
        EXPECT_LE(w.yMax, words.pageHeights[w.page - 1]) << "page " << w.page << " " << w.text.toStdString();
        // The tuple comparison keeps the word furthest along by page, then y, then x, which is the
        // last word in reading order.
        if (!last || std::tie(w.page, w.yMin, w.xMin) > std::tie(last->page, last->yMin, last->xMin)) last = &w;
    }
    // Every page after the first must start at page 1's top, within 0.1.
    for (std::size_t p = 2; p <= pages; ++p) EXPECT_NEAR(top[p], top[1], 0.1) << "page " << p;
    ASSERT_NE(last, nullptr);
    // Starting from an opening balance of 0, the closing balance expected after 80 bets is -80.
    EXPECT_EQ(last->text, "-80") << "the closing balance ends the last page";
    EXPECT_EQ(last->page, static_cast<int>(pages));
}

TEST_F(PrintTest, PdfThatCannotBeWrittenIsAFailure) {
    PrintDocument doc;
    doc.line("Total won:72.00");
    // A folder that does not exist makes the write fail, and the call reports false. The same
    // document into the test directory succeeds.
    EXPECT_FALSE(printDocumentToPdf(doc, pdfPath("no such folder/x.pdf")));
    EXPECT_TRUE(printDocumentToPdf(doc, pdfPath("x.pdf")));
}

TEST_F(PrintTest, WithoutAPrinterTheDocumentGoesToTheNoPrinterHandler) {
    PrintDocument doc;
    doc.line("Total won:72.00");
    // The handler's return value is passed straight through as printDocument's result, so both
    // true and false are checked.
    for (bool outcome : {true, false}) {
        std::vector<std::vector<std::string>> handed;
        NoPrinterHandlerScope scope([&](const PrintDocument& d, QWidget*) {
            handed.push_back(renderText(d));
            return outcome;
        });
        // A default-constructed QPrinterInfo is the null printer, which sends the document to the
        // handler, exactly once, unchanged.
        EXPECT_EQ(printDocument(doc, nullptr, QPrinterInfo()), outcome);
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0], std::vector<std::string>{"Total won:72.00"});
    }
}

TEST_F(PrintTest, DesktopPlatformWithNoDefaultPrinterShowsThePreview) {
    // This can only be checked where Qt finds no default printer.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a default printer";
    int handed = 0;
    NoPrinterHandlerScope scope([&](const PrintDocument&, QWidget*) {
        ++handed;
        return false;
    });
    QtPlatform desktop(dir());
    PrintDocument doc;
    doc.line("Winnings: 72.00");
    // The desktop platform's print returns the handler's false after calling it once.
    EXPECT_FALSE(desktop.print(doc));
    EXPECT_EQ(handed, 1);
}

TEST_F(PrintTest, PreviewPrintsToPdfOrReportsNothingPrintedWhenClosed) {
    PrintDocument doc;
    doc.line("Winnings: 72.00").line("Total won:72.00");
    const QString pdf = pdfPath("preview.pdf");
    int pages = 0;
    // The callback receives the modal dialog that printDocument opens and must close it before
    // printDocument can return.
    expectModal([&](QWidget* dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
        ASSERT_NE(preview, nullptr) << dialog->metaObject()->className();
        EXPECT_EQ(preview->printer()->outputFormat(), QPrinter::PdfFormat);
        auto* pagesView = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pagesView, nullptr);
        // The two short lines fit on one preview page.
        pages = pagesView->pageCount();
        // What the dialog's Print does once the user has named a file.
        preview->printer()->setOutputFileName(pdf);
        // Printing through the preview widget writes to the file name set on the printer just
        // above. Accepting the dialog then makes printDocument return true.
        pagesView->print();
        preview->accept();
    });
    EXPECT_TRUE(printDocument(doc, nullptr, QPrinterInfo()));
    EXPECT_EQ(pages, 1);
    if (havePdfToText()) {
        EXPECT_EQ(pdfLines(pdf), (std::vector<std::string>{"Winnings: 72.00", "Total won:72.00"}));
    }

    // Rejecting the preview without printing must give false.
    expectModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    EXPECT_FALSE(printDocument(doc, nullptr, QPrinterInfo())) << "closing the preview prints nothing";
}

TEST_F(PrintTest, CtrlPInThePreviewPrints) {
    PrintDocument doc;
    doc.line("Total won:72.00");
    const QString pdf = pdfPath("keys.pdf");
    expectModal([&](QWidget* dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
        ASSERT_NE(preview, nullptr);
        preview->printer()->setOutputFileName(pdf);
        // Print asks where to, in the print dialog; OK prints there.
        expectModal([](QWidget* printDialog) { qobject_cast<QDialog*>(printDialog)->accept(); });
        QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
    });
    EXPECT_TRUE(printDocument(doc, nullptr, QPrinterInfo()));
    // The file's existence shows that accepting the print dialog printed to the name set on the
    // preview's printer.
    EXPECT_TRUE(QFileInfo::exists(pdf));
}

}  // namespace
}  // namespace pennant::testing
