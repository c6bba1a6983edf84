// frmStats: the figures of the log the viewer shows, for all its bets or
// for a range of dates, with a table per bet type and one per month.
#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

#include "app/platform.h"
#include "log/log_stats.h"

class QChartView;
class QLabel;
class QLineEdit;
class QTableView;

namespace pennant {

class StatsTableModel;

class FrmStats : public QDialog {
    Q_OBJECT
public:
    // `logBytes` are the records the viewer shows and `balances` its
    // BALANCE after each of them; `order` is how their BetDate puts day
    // and month.
    FrmStats(Platform& platform, std::string logBytes, std::vector<double> balances, DateOrder order,
             QWidget* parent = nullptr);
    ~FrmStats() override;

    const LogStats& stats() const { return stats_; }
    // The log's name, for the heading of the printed page.
    void setLogName(std::string name) { logName_ = std::move(name); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Apply_Click();
    void Command2_Click();
    void Command3_Click();
    // The balance after each bet of `range`, by its number in the log.
    void drawChart(const DateRange& range);
    // Counts the records in `range`; false, with the figures as they were,
    // when an amount is beyond counting.
    bool count(const DateRange& range);
    void showFigures();

    Platform& platform_;
    std::string bytes_;
    std::vector<double> balances_;
    DateOrder order_;
    std::string logName_;
    std::string dates_ = "All bets";  // which bets the figures count, in words
    CommonDialog chartDialog_;  // keeps the name chosen for the next save
    LogStats stats_;
    DateRange range_;  // the dates the figures and the chart show

    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLabel* figures_[10] = {};
    StatsTableModel* byType_ = nullptr;
    StatsTableModel* byMonth_ = nullptr;
    QChartView* chart_ = nullptr;
};

// The order of day and month in the system's short date.
DateOrder systemDateOrder();

}  // namespace pennant
