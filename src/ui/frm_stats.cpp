/*
 * A statistics dialog over a betting log's raw bytes. The constructor builds the two date boxes,
 * ten figure labels, two tables fed by StatsTableModel (by bet type and by month) and a balance
 * chart, then counts the whole log and draws it. count() stores its result in stats_, which
 * showFigures() and printing both read. Apply_Click() reads the dates, recounts, refreshes the
 * figures and redraws the chart for that range. It also keeps the range in range_, so a palette
 * change can redraw the same range. The balances are paired with log records by position, so
 * balances_[i] belongs to the i-th record.
 */
#include "ui/frm_stats.h"

#include <QAbstractTableModel>
#include <QAreaSeries>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "base/file_replace.h"
#include "base/numbers.h"
#include "log/log_file.h"
#include "print/stats_report.h"
#include "ui/guard.h"
#include "ui/pennant_icon.h"
#include "ui/spoken_names.h"

namespace pennant {
namespace {

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

// An empty figure stays blank rather than showing a lone "%"; "12.5" becomes "12.5%".
QString percent(const std::string& s) {
    return s.empty() ? QString() : qt(s) + QLatin1Char('%');
}

// The sign gives the kind of run: 4 shows "4 won", -3 shows "3 lost", and 0 gives empty text.
QString runText(std::int64_t run) {
    if (run > 0) return QStringLiteral("%1 won").arg(run);
    if (run < 0) return QStringLiteral("%1 lost").arg(-run);
    return {};
}

// "2026-12" as "December 2026"; "unknown" as "Unknown date".
QString monthName(const std::string& key) {
    // Only a key of exactly seven characters, year then separator then month, is spelled out; any
    // other length reads as an unknown date.
    if (key == kUnknownMonth || key.size() != 7) return QStringLiteral("Unknown date");
    // The year comes from the first four characters and the month from characters five and six,
    // skipping the separator.
    int year = QString::fromLatin1(key.data(), 4).toInt();
    int month = QString::fromLatin1(key.data() + 5, 2).toInt();
    return QLocale::system().standaloneMonthName(month, QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(year);
}

}  // namespace

// One row per group: its name, then the figures a row has room for.
class StatsTableModel : public QAbstractTableModel {
public:
    // firstHeading titles column 0; months says whether the keys in that column are month keys to
    // be shown as month names.
    StatsTableModel(QString firstHeading, bool months, QObject* parent)
        : QAbstractTableModel(parent), first_(std::move(firstHeading)), months_(months) {}

    // The reset makes any attached view drop its old rows before the new groups replace them.
    void setGroups(std::vector<StatsGroup> groups) {
        beginResetModel();
        groups_ = std::move(groups);
        endResetModel();
    }
    // The table is flat: only the invisible root has rows.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(groups_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        // The group name is left-aligned and every figure is right-aligned.
        if (role == Qt::TextAlignmentRole)
            return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        // The row comes from a view index, so it lies within rowCount().
        const StatsGroup& g = groups_[static_cast<std::size_t>(index.row())];
        const StatsFigures& f = g.figures;
        // The column order here must match the headings in headerData().
        switch (index.column()) {
            case 0:
                return months_ ? monthName(g.key) : qt(g.key);
            case 1:
                return QString::number(f.bets);
            case 2:
                return QString::number(f.winningBets);
            case 3:
                return percent(f.strikeRate());
            case 4:
                return qt(moneyText(f.staked));
            case 5:
                return qt(moneyText(f.returned));
            case 6:
                return qt(moneyText(f.profit()));
            case 7:
                return percent(f.returnOnStake());
            case 8:
                return QString::number(f.longestLosingRun);
            default:
                return {};
        }
    }
    // Only column headings are given; groupTable() hides the row header.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        // Entry 0 is never shown, since first_ takes the place of the first heading.
        static const std::array<const char*, kColumns> headings = {
            "", "Bets", "Won", "Strike Rate", "Staked", "Returned", "Profit", "Return", "Losing Run"};
        return section == 0 ? first_ : QString::fromLatin1(headings[static_cast<std::size_t>(section)]);
    }

private:
    // This count sizes the headings array and bounds the columns that data() answers.
    static constexpr int kColumns = 9;
    QString first_;
    bool months_;
    std::vector<StatsGroup> groups_;
};

namespace {

// The table is read-only and allows no selection; columns size to their contents and the last one
// takes the spare width.
QTableView* groupTable(QWidget* parent, const char* name, const QString& spoken, StatsTableModel* model) {
    auto* t = new QTableView(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(spoken);
    t->setModel(model);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setWordWrap(false);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

}  // namespace

// The order comes from where the first 'M' and 'd' fall in the short date format: "M/d/yy" gives
// MonthFirst and "dd/MM/yyyy" gives DayFirst. A format lacking either letter falls back to
// DayFirst.
DateOrder systemDateOrder() {
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    qsizetype month = format.indexOf(QLatin1Char('M'));
    qsizetype day = format.indexOf(QLatin1Char('d'));
    return month >= 0 && day >= 0 && month < day ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

// The log bytes and the balances are moved into the dialog, which keeps them for every recount and
// redraw.
FrmStats::FrmStats(Platform& platform, std::string logBytes, std::vector<double> balances, DateOrder order,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform),
      bytes_(std::move(logBytes)),
      balances_(std::move(balances)),
      order_(order) {
    setObjectName(QStringLiteral("frmStats"));
    setWindowTitle(QStringLiteral("Log Statistics"));
    setWindowIcon(pennantIcon());

    auto* outer = new QVBoxLayout(this);

    // The range of dates: either end may stay open.
    auto* range = new QHBoxLayout;
    bool dayFirst = order_ == DateOrder::DayFirst;
    QString hint = dayFirst ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("mm/dd/yyyy");
    // Each box gets a caption whose buddy it is, so the caption's mnemonic moves focus to the box.
    // Its width fits "00/00/00000" plus a margin.
    auto dateBox = [&](const char* name, const char* caption, const QString& spoken) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setAccessibleName(spoken);
        e->setPlaceholderText(hint);
        // Ten characters is the length of a full date such as 31/12/2026.
        e->setMaxLength(10);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
        l->setBuddy(e);
        l->setMinimumWidth(l->sizeHint().width());
        range->addWidget(l);
        range->addSpacing(4);
        range->addWidget(e);
        return e;
    };
    from_ = dateBox("TextFrom", "&From", QStringLiteral("From date"));
    range->addSpacing(12);
    to_ = dateBox("TextTo", "&To", QStringLiteral("To date"));
    range->addSpacing(12);
    auto* apply = new QPushButton(QStringLiteral("&Apply"), this);
    apply->setObjectName(QStringLiteral("Command1"));
    // The other buttons turn auto-default off, so Enter in any field goes to Apply.
    apply->setDefault(true);  // Enter in a date box applies it
    range->addWidget(apply);
    range->addStretch(1);
    outer->addLayout(range);

    // The figures of the whole selection, in two columns of name and value.
    static const std::array<const char*, 10> names = {
        "Bets",    "Winning bets",    "Strike rate", "Staked",             "Returned",
        "Profit", "Return on stake", "Biggest win", "Longest losing run", "Current run"};
    auto* grid = new QGridLayout;
    // The figures fill two columns of five: i % 5 picks the row, i / 5 picks the pair of columns.
    // For example, i = 7 ("Biggest win") puts its caption in row 2, column 2 and its value in
    // column 3. figures_[i] must keep the order that showFigures() fills.
    for (std::size_t i = 0; i < names.size(); ++i) {
        int row = static_cast<int>(i % 5);
        int col = static_cast<int>(i / 5) * 2;
        auto* caption = new QLabel(QString::fromLatin1(names[i]), this);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("Figure%1").arg(i + 1));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        nameValueField(value, QString::fromLatin1(names[i]));
        grid->addWidget(caption, row, col);
        grid->addWidget(value, row, col + 1);
        figures_[i] = value;
    }
    // Only the two value columns take spare width, so the captions stay tight.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(grid);

    byType_ = new StatsTableModel(QStringLiteral("Bet Type"), false, this);
    byMonth_ = new StatsTableModel(QStringLiteral("Month"), true, this);
    // With equal stretch the two tables share the spare height evenly.
    left->addWidget(groupTable(this, "GridTypes", QStringLiteral("Figures by bet type"), byType_), 1);
    left->addWidget(groupTable(this, "GridMonths", QStringLiteral("Figures by month"), byMonth_), 1);
    body->addLayout(left, 1);

    chart_ = new QChartView(new QChart, this);
    chart_->setObjectName(QStringLiteral("ChartBalance"));
    chart_->setAccessibleName(QStringLiteral("Balance after each bet"));
    chart_->setRenderHint(QPainter::Antialiasing);
    chart_->setMinimumWidth(360);
    body->addWidget(chart_, 1);
    outer->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("Save &Chart"), this);
    save->setObjectName(QStringLiteral("Command2"));
    save->setAutoDefault(false);
    buttons->addWidget(save);
    auto* print = new QPushButton(QStringLiteral("&Print"), this);
    print->setObjectName(QStringLiteral("Command3"));
    print->setAutoDefault(false);
    buttons->addWidget(print);
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command4"));
    close->setAutoDefault(false);
    buttons->addWidget(close);
    outer->addLayout(buttons);

    connect(apply, &QPushButton::clicked, this, &FrmStats::Apply_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(save, &QPushButton::clicked, this, &FrmStats::Command2_Click);
    connect(print, &QPushButton::clicked, this, &FrmStats::Command3_Click);

    // An empty range counts every bet. If the count fails, the figures stay blank, but the chart
    // is still drawn.
    resize(1180, 620);
    if (count({})) showFigures();
    drawChart({});
}

FrmStats::~FrmStats() = default;

// On CalcFailure the user is warned and false is returned, leaving stats_ as it was, so callers
// must not show figures after a failure.
bool FrmStats::count(const DateRange& range) {
    try {
        stats_ = logStats(bytes_, order_, range);
        return true;
    } catch (const CalcFailure&) {
        platform_.messageBox({"The log holds an amount too large to count.", "Log Statistics", Icon::Exclamation,
                              Buttons::Ok});
        return false;
    }
}

// The biggest win is shown only when there is one, as profit, date and bet type; a bet with no
// date shows "no date".
void FrmStats::showFigures() {
    const StatsFigures& f = stats_.all;
    QString biggest;
    if (f.biggestWin)
        biggest = QStringLiteral("%1 on %2, %3")
                      .arg(qt(moneyText(f.biggestWin->profit)),
                           f.biggestWin->date.empty() ? QStringLiteral("no date") : qt(f.biggestWin->date),
                           qt(f.biggestWin->betType));
    const std::array<QString, 10> values = {QString::number(f.bets),
                                            QString::number(f.winningBets),
                                            percent(f.strikeRate()),
                                            qt(moneyText(f.staked)),
                                            qt(moneyText(f.returned)),
                                            qt(moneyText(f.profit())),
                                            percent(f.returnOnStake()),
                                            biggest,
                                            QString::number(f.longestLosingRun),
                                            runText(f.currentRun)};
    // values[i] goes to the label built for names[i] in the constructor.
    for (std::size_t i = 0; i < values.size(); ++i) figures_[i]->setText(values[i]);
    byType_->setGroups(stats_.byBetType);
    byMonth_->setGroups(stats_.byMonth);
}

void FrmStats::Apply_Click() {
    guarded(platform_, [this] {
        DateRange range;
        bool dayFirst = order_ == DateOrder::DayFirst;
        // An empty box leaves that end unset, which keeps it open. Text that does not read as a
        // date brings a message giving the expected order, then selects the box for retyping and
        // returns false.
        auto readEnd = [&](QLineEdit* box, const char* which, std::optional<std::chrono::year_month_day>& end) {
            std::string text = box->text().trimmed().toStdString();
            if (text.empty()) return true;
            end = readLogDate(text, order_);
            if (end) return true;
            platform_.messageBox({std::string(which) + " is not a date: " + text + "\r\nWrite it as " +
                                      (dayFirst ? "day/month/year, such as 31/12/2026"
                                                : "month/day/year, such as 12/31/2026") +
                                      ".",
                                  "Log Statistics", Icon::Exclamation, Buttons::Ok});
            box->setFocus();
            box->selectAll();
            return false;
        };
        // From is checked before To, so a bad From stops before To is read.
        if (!readEnd(from_, "From", range.from) || !readEnd(to_, "To", range.to)) return;
        // If the count fails, the figures, the chart, range_ and dates_ all keep the previous
        // range.
        if (!count(range)) return;
        std::string from = from_->text().trimmed().toStdString();
        std::string to = to_->text().trimmed().toStdString();
        // The caption uses the text as typed. For example, a blank From and a To of 31/12/2026
        // give "From the first bet to 31/12/2026".
        if (range.open())
            dates_ = "All bets";
        else
            dates_ = "From " + (from.empty() ? std::string("the first bet") : from) + " to " +
                     (to.empty() ? std::string("the last bet") : to);
        showFigures();
        // The range is stored only after a successful count, so changeEvent() redraws what is on
        // screen.
        range_ = range;
        drawChart(range);
    });
}

// The base class handles the event first.
void FrmStats::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The chart takes its colours from the palette when it is drawn: a
    // desktop turning dark draws it afresh.
    if (event->type() == QEvent::PaletteChange && chart_) drawChart(range_);
}

// Each draw starts from an empty chart. Removed axes are deleted here, since removing an axis does
// not delete it.
void FrmStats::drawChart(const DateRange& range) {
    QChart* chart = chart_->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // Every colour comes from the dialog's palette, so the chart follows light and dark desktops.
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::Text);
    chart->setBackgroundBrush(colours.color(QPalette::Base));
    chart->setBackgroundRoundness(0);
    chart->legend()->hide();
    chart->setTitleBrush(text);
    chart->setTitle(QStringLiteral("Balance"));

    // The bets of the range by their number in the log, and where each
    // month's first bet falls.
    std::vector<QPointF> points;
    std::vector<std::pair<QString, double>> months;
    std::vector<LogRecord> records = recordsOf(bytes_);
    // A record without a balance, or a balance without a record, is not plotted.
    std::size_t shown = std::min(records.size(), balances_.size());
    for (std::size_t i = 0; i < shown; ++i) {
        auto date = readLogDate(records[i].BetDate, order_);
        // With an open range every record is plotted; otherwise the range decides from the parsed
        // date.
        if (!range.open() && !range.holds(date)) continue;
        // x is the bet's 1-based position in the whole log, so a filtered range keeps its numbers:
        // bets 5 to 9 plot at x = 5..9.
        double x = static_cast<double>(i + 1);
        points.emplace_back(x, balances_[i]);
        // A bet with no readable date is still plotted, but it cannot start a month label.
        if (!date) continue;
        QString label = QLocale::system().standaloneMonthName(static_cast<int>(static_cast<unsigned>(date->month())),
                                                              QLocale::ShortFormat) +
                        QLatin1Char(' ') + QString::number(static_cast<int>(date->year()));
        // A month is marked only at its first bet and only beyond the last mark, so the category
        // boundaries keep rising.
        bool seen = std::any_of(months.begin(), months.end(), [&](const auto& m) { return m.first == label; });
        if (!seen && (months.empty() || x > months.back().second)) months.emplace_back(label, x);
    }

    // Split where the balance crosses 0, so the part below is drawn apart.
    std::vector<QPointF> line;
    // At each sign change a point is inserted where the line meets 0. For example, from (3, 20) to
    // (4, -30) it lands at x = 3 + 1 × 20 / 50 = 3.4.
    for (const QPointF& p : points) {
        if (!line.empty()) {
            QPointF a = line.back();
            if ((a.y() > 0 && p.y() < 0) || (a.y() < 0 && p.y() > 0))
                line.emplace_back(a.x() + (p.x() - a.x()) * a.y() / (a.y() - p.y()), 0.0);
        }
        line.push_back(p);
    }
    // The fill runs between the line, clipped to one side of 0, and the zero line; above keeps
    // max(y, 0) and below keeps min(y, 0).
    auto area = [&](bool above, const QColor& colour) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        for (const QPointF& p : line) {
            upper->append(p.x(), above ? std::max(p.y(), 0.0) : std::min(p.y(), 0.0));
            lower->append(p.x(), 0.0);
        }
        auto* series = new QAreaSeries(upper, lower);
        // The two bounding lines are parented to the area series so they go with it.
        upper->setParent(series);
        lower->setParent(series);
        QColor fill = colour;
        // An alpha of 70 keeps the fill translucent, so the grid shows through.
        fill.setAlpha(70);
        series->setBrush(fill);
        series->setPen(Qt::NoPen);  // the outline is drawn apart, never along 0
        return series;
    };
    // The line itself, one series per stretch above or below 0, so nothing
    // but the zero line runs along 0.
    auto outlines = [&](QList<QAbstractSeries*>& into, const QColor& above, const QColor& below) {
        QLineSeries* run = nullptr;
        int runSign = 0;
        for (std::size_t i = 1; i < line.size(); ++i) {
            const QPointF& a = line[i - 1];
            const QPointF& b = line[i];
            // The crossing points mean no segment has one end above 0 and the other below, so
            // either end decides its side. A segment lying along 0 ends the current stretch.
            int sign = (a.y() > 0 || b.y() > 0) ? 1 : (a.y() < 0 || b.y() < 0) ? -1 : 0;
            if (sign == 0) {
                run = nullptr;
                continue;
            }
            // A new series begins at the segment's start point, so stretches on either side of a
            // crossing meet at the crossing.
            if (!run || sign != runSign) {
                run = new QLineSeries;
                run->setPen(QPen(sign > 0 ? above : below, 2));
                run->append(a);
                into.append(run);
                runSign = sign;
            }
            run->append(b);
        }
    };
    // With no points the axis spans 0 to 1; with one point it spans x to x + 1, so the range is
    // never empty.
    double first = points.empty() ? 0.0 : points.front().x();
    double last = points.empty() ? 1.0 : points.back().x();
    if (last <= first) last = first + 1;
    auto* zero = new QLineSeries;
    zero->append(first, 0.0);
    zero->append(last, 0.0);
    zero->setPen(QPen(text, 1));
    const QColor rising = colours.color(QPalette::Highlight);
    QList<QAbstractSeries*> all = {area(true, rising), area(false, Qt::red)};
    outlines(all, rising, Qt::red);
    all.append(zero);

    // Both bounds start at 0, so the zero line is always in view: balances from 20 to 50 give a
    // range of 0 to 50.
    double low = 0, high = 0;
    for (const QPointF& p : points) low = std::min(low, p.y()), high = std::max(high, p.y());
    if (high <= low) high = low + 1;
    auto* money = new QValueAxis;
    money->setRange(low, high);
    money->applyNiceNumbers();
    money->setLabelFormat(QStringLiteral("%.0f"));
    QAbstractAxis* bets = nullptr;
    // With no dated bets the axis shows bet numbers; otherwise it shows month names at each
    // month's first bet.
    if (months.empty()) {
        auto* numbers = new QValueAxis;
        numbers->setLabelFormat(QStringLiteral("%d"));
        numbers->setTitleText(QStringLiteral("Bet"));
        bets = numbers;
    } else {
        auto* byMonth = new QCategoryAxis;
        byMonth->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        byMonth->setStartValue(first);
        for (const auto& [label, x] : months) byMonth->append(label, x);
        bets = byMonth;
    }
    bets->setRange(first, last);
    for (QAbstractAxis* axis : {bets, static_cast<QAbstractAxis*>(money)}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(colours.color(QPalette::Mid));
        axis->setGridLineColor(colours.color(QPalette::Midlight));
    }
    chart->addAxis(bets, Qt::AlignBottom);
    chart->addAxis(money, Qt::AlignLeft);
    // Each series is added to the chart before it is attached to the two axes.
    for (QAbstractSeries* series : all) {
        chart->addSeries(series);
        series->attachAxis(bets);
        series->attachAxis(money);
    }
}

// The printed report holds the current stats_ and the dates_ caption; a failed print only brings a
// message.
void FrmStats::Command3_Click() {
    guarded(platform_, [this] {
        if (!platform_.print(statsReport(stats_, logName_, dates_)))
            platform_.messageBox({"The statistics could not be printed.", "Log Statistics", Icon::Exclamation,
                                  Buttons::Ok});
    });
}

// chartDialog_ is a member, so the name chosen last time is offered again; "balance.png" is
// offered only when no name has been chosen.
void FrmStats::Command2_Click() {
    guarded(platform_, [this] {
        chartDialog_.filterNames = {"PNG Images (*.png)"};
        chartDialog_.filterPatterns = {"*.png"};
        if (chartDialog_.FileName.empty()) chartDialog_.FileName = "balance.png";
        if (!platform_.showFileDialog(chartDialog_, FileDialogKind::SaveAs)) return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The image is the chart view as it is drawn on screen, at its current size.
        chart_->grab().save(&buffer, "PNG");
        std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
        // replaceFile() returns an error text only on failure, and that text is added to the
        // message.
        if (auto error = replaceFile(chartDialog_.FileName, bytes))
            platform_.messageBox({"The chart could not be saved to " + chartDialog_.FileName + ".\r\n" + *error,
                                  "Log Statistics", Icon::Exclamation, Buttons::Ok});
    });
}

}  // namespace pennant
