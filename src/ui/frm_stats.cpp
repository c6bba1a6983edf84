#include "ui/frm_stats.h"

#include <QAbstractTableModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <utility>
#include <vector>

#include "app/platform.h"
#include "base/numbers.h"
#include "ui/guard.h"
#include "ui/pennant_icon.h"
#include "ui/spoken_names.h"

namespace pennant {
namespace {

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

QString percent(const std::string& s) {
    return s.empty() ? QString() : qt(s) + QLatin1Char('%');
}

QString runText(std::int64_t run) {
    if (run > 0) return QStringLiteral("%1 won").arg(run);
    if (run < 0) return QStringLiteral("%1 lost").arg(-run);
    return {};
}

// "2026-12" as "December 2026"; "unknown" as "Unknown date".
QString monthName(const std::string& key) {
    if (key == kUnknownMonth || key.size() != 7) return QStringLiteral("Unknown date");
    int year = QString::fromLatin1(key.data(), 4).toInt();
    int month = QString::fromLatin1(key.data() + 5, 2).toInt();
    return QLocale::system().standaloneMonthName(month, QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(year);
}

}  // namespace

// One row per group: its name, then the figures a row has room for.
class StatsTableModel : public QAbstractTableModel {
public:
    StatsTableModel(QString firstHeading, bool months, QObject* parent)
        : QAbstractTableModel(parent), first_(std::move(firstHeading)), months_(months) {}

    void setGroups(std::vector<StatsGroup> groups) {
        beginResetModel();
        groups_ = std::move(groups);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(groups_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        if (role == Qt::TextAlignmentRole)
            return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        const StatsGroup& g = groups_[static_cast<std::size_t>(index.row())];
        const StatsFigures& f = g.figures;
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
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        static const std::array<const char*, kColumns> headings = {
            "", "Bets", "Won", "Strike Rate", "Staked", "Returned", "Profit", "Return", "Losing Run"};
        return section == 0 ? first_ : QString::fromLatin1(headings[static_cast<std::size_t>(section)]);
    }

private:
    static constexpr int kColumns = 9;
    QString first_;
    bool months_;
    std::vector<StatsGroup> groups_;
};

namespace {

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

DateOrder systemDateOrder() {
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    qsizetype month = format.indexOf(QLatin1Char('M'));
    qsizetype day = format.indexOf(QLatin1Char('d'));
    return month >= 0 && day >= 0 && month < day ? DateOrder::MonthFirst : DateOrder::DayFirst;
}

FrmStats::FrmStats(Platform& platform, std::string logBytes, DateOrder order, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint),
      platform_(platform),
      bytes_(std::move(logBytes)),
      order_(order) {
    setObjectName(QStringLiteral("frmStats"));
    setWindowTitle(QStringLiteral("Log Statistics"));
    setWindowIcon(pennantIcon());

    auto* outer = new QVBoxLayout(this);

    // The range of dates: either end may stay open.
    auto* range = new QHBoxLayout;
    bool dayFirst = order_ == DateOrder::DayFirst;
    QString hint = dayFirst ? QStringLiteral("dd/mm/yyyy") : QStringLiteral("mm/dd/yyyy");
    auto dateBox = [&](const char* name, const char* caption, const QString& spoken) {
        auto* l = new QLabel(QString::fromLatin1(caption), this);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setAccessibleName(spoken);
        e->setPlaceholderText(hint);
        e->setMaxLength(10);
        l->setBuddy(e);
        range->addWidget(l);
        range->addWidget(e);
        return e;
    };
    from_ = dateBox("TextFrom", "&From", QStringLiteral("From date"));
    to_ = dateBox("TextTo", "&To", QStringLiteral("To date"));
    auto* apply = new QPushButton(QStringLiteral("&Apply"), this);
    apply->setObjectName(QStringLiteral("Command1"));
    apply->setDefault(true);  // Enter in a date box applies it
    range->addWidget(apply);
    range->addStretch(1);
    outer->addLayout(range);

    // The figures of the whole selection, in two columns of name and value.
    static const std::array<const char*, 10> names = {
        "Bets",    "Winning bets",    "Strike rate", "Staked",             "Returned",
        "Profit", "Return on stake", "Biggest win", "Longest losing run", "Current run"};
    auto* grid = new QGridLayout;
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
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    outer->addLayout(grid);

    byType_ = new StatsTableModel(QStringLiteral("Bet Type"), false, this);
    byMonth_ = new StatsTableModel(QStringLiteral("Month"), true, this);
    outer->addWidget(groupTable(this, "GridTypes", QStringLiteral("Figures by bet type"), byType_), 1);
    outer->addWidget(groupTable(this, "GridMonths", QStringLiteral("Figures by month"), byMonth_), 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command4"));
    close->setAutoDefault(false);
    buttons->addWidget(close);
    outer->addLayout(buttons);

    connect(apply, &QPushButton::clicked, this, &FrmStats::Apply_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    resize(760, 600);
    if (count({})) showFigures();
}

FrmStats::~FrmStats() = default;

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
    for (std::size_t i = 0; i < values.size(); ++i) figures_[i]->setText(values[i]);
    byType_->setGroups(stats_.byBetType);
    byMonth_->setGroups(stats_.byMonth);
}

void FrmStats::Apply_Click() {
    guarded(platform_, [this] {
        DateRange range;
        bool dayFirst = order_ == DateOrder::DayFirst;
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
        if (!readEnd(from_, "From", range.from) || !readEnd(to_, "To", range.to)) return;
        if (count(range)) showFigures();
    });
}

}  // namespace pennant
