/*
 * Computes betting figures from a log, read either from raw file bytes through LogRecordReader or
 * from in-memory records. StatsBuilder parses each record's date, drops records outside the range,
 * and feeds stake and payout into three Tallies: the whole log, the bet type, and the month or the
 * unknown group. finish orders bet types by their place in betTypes() and then by first
 * appearance. It lists months ascending, with unknown last. Percentages are rounded with 128-bit
 * integer arithmetic.
 */
#include "log/log_stats.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "base/text.h"
#include "engine/bet_types.h"
#include "log/log_file.h"

namespace pennant {
namespace {

// Percentages are formed from whole sums, whose product with 1000 can pass
// 64 bits.
__extension__ typedef __int128 Wide;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// 100 x num / den to one decimal, halves away from zero, exactly; empty when
// den is 0.
std::string percentText(Wide num, Wide den) {
    // The sign is moved onto num, then tenths are rounded half up on the magnitude. num 1 over den
    // 3 gives (2000+3)/6 = 333, shown as "33.3". num 1 over den 16 gives 2016/32 = 63, shown as
    // "6.3".
    if (den == 0) return "";
    if (den < 0) num = -num, den = -den;
    bool negative = num < 0;
    Wide tenths = ((negative ? -num : num) * 2000 + den) / (2 * den);
    std::string digits;
    // The integer part is built from its digits, with at least one digit, so values below 1% show
    // as "0.x".
    for (Wide t = tenths / 10; t > 0 || digits.empty(); t /= 10) digits.insert(digits.begin(), char('0' + int(t % 10)));
    // A minus sign appears only when the rounded value is non-zero, so -0.04% shows as "0.0".
    std::string out = negative && tenths != 0 ? "-" : "";
    return out + digits + "." + char('0' + int(tenths % 10));
}

// The value of `minDigits` to `maxDigits` decimal digits, or -1.
int readNumberPart(std::string_view part, std::size_t minDigits, std::size_t maxDigits) {
    // The length is checked before the digits, and at most four digits keep the value well inside
    // int.
    if (part.size() < minDigits || part.size() > maxDigits) return -1;
    int value = 0;
    for (char c : part) {
        if (!isDigit(c)) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

Money amountOf(std::string_view field) {
    return Money::fromDouble(readLeading(trimBlanks(field)));
}

// The figures of one group, bet by bet.
class Tally {
public:
    void add(Money stake, Money payout, std::string_view date, std::string_view betType) {
        StatsFigures& f = figures;
        ++f.bets;
        f.staked += stake;
        f.returned += payout;
        Money profit = payout - stake;
        // A zero profit counts as not winning, so it extends a losing run.
        if (profit.units() > 0) {
            ++f.winningBets;
            // The strict comparison keeps the first of several equal largest profits.
            if (!f.biggestWin || profit.units() > f.biggestWin->profit.units())
                f.biggestWin = BiggestWin{profit, std::string(date), std::string(betType)};
            // A change of sign restarts the run at ±1: the sequence win, win, lose gives runs 1, 2
            // and then -1.
            f.currentRun = f.currentRun > 0 ? f.currentRun + 1 : 1;
        } else {
            f.currentRun = f.currentRun < 0 ? f.currentRun - 1 : -1;
            f.longestLosingRun = std::max(f.longestLosingRun, -f.currentRun);
        }
    }

    StatsFigures figures;
};

class StatsBuilder {
public:
    StatsBuilder(DateOrder order, const DateRange& range) : order_(order), range_(range) {}

    void add(const LogRecordView& record) {
        std::optional<std::chrono::year_month_day> date = readLogDate(record.BetDate, order_);
        // Records outside the range are skipped before any tally, so runs are counted as if those
        // records were absent.
        if (!range_.holds(date)) return;
        Money stake = amountOf(record.TotalStake), payout = amountOf(record.Payout);
        std::string_view dateText = trimBlanks(record.BetDate), type = trimBlanks(record.BetType);
        all_.add(stake, payout, dateText, type);
        // Each record in range counts in all three tallies.
        typeTally(type).add(stake, payout, dateText, type);
        monthTally(date).add(stake, payout, dateText, type);
    }

    LogStats finish() {
        LogStats stats;
        stats.all = all_.figures;
        // The list's names by their place in it, other texts after them as
        // they came (the sort is stable).
        const std::vector<BetType>& listed = betTypes();
        // A name not in the list ranks as listed.size(), after every listed name; the stable sort
        // keeps such names in order of first appearance.
        auto rank = [&](const std::string& name) {
            auto at = std::find_if(listed.begin(), listed.end(), [&](const BetType& t) { return name == t.name; });
            return at - listed.begin();
        };
        std::vector<std::pair<std::ptrdiff_t, std::size_t>> order;
        for (std::size_t k = 0; k < types_.size(); ++k) order.emplace_back(rank(types_[k].first), k);
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& ranked : order)
            stats.byBetType.push_back({types_[ranked.second].first, types_[ranked.second].second.figures});
        for (const auto& [key, tally] : months_) {
            char text[16];
            // key / 12 is the year and key % 12 + 1 is the month, reversing the key that
            // monthTally builds.
            std::snprintf(text, sizeof text, "%04d-%02d", key / 12, key % 12 + 1);
            stats.byMonth.push_back({text, tally.figures});
        }
        // Undated records, which reach this point only when the range is fully open, form a last
        // group.
        if (unknown_) stats.byMonth.push_back({std::string(kUnknownMonth), unknown_->figures});
        return stats;
    }

private:
    Tally& typeTally(std::string_view type) {
        // Bets of one type tend to come together: try the last one first.
        if (lastType_ < types_.size() && types_[lastType_].first == type) return types_[lastType_].second;
        auto at = typeIndex_.find(type);
        if (at == typeIndex_.end()) {
            // The map owns a copy of the key; std::less<> lets find take a string_view without
            // building a string.
            at = typeIndex_.emplace(std::string(type), types_.size()).first;
            types_.emplace_back(std::string(type), Tally());
        }
        lastType_ = at->second;
        return types_[lastType_].second;
    }

    Tally& monthTally(const std::optional<std::chrono::year_month_day>& date) {
        // The unknown tally is created on first use, so the group appears only when some record
        // lacks a date.
        if (!date) return unknown_ ? *unknown_ : unknown_.emplace();
        // The key orders months chronologically, which std::map then keeps ascending.
        int key = int(date->year()) * 12 + int(unsigned(date->month())) - 1;
        return months_[key];
    }

    DateOrder order_;
    // Only a reference is held, so the range must outlive the builder, as it does within logStats.
    const DateRange& range_;
    Tally all_;
    std::vector<std::pair<std::string, Tally>> types_;  // in the order they first appear
    std::map<std::string, std::size_t, std::less<>> typeIndex_;
    std::size_t lastType_ = 0;
    std::map<int, Tally> months_;  // year x 12 + month - 1
    std::optional<Tally> unknown_;
};

}  // namespace

DateOrder dateOrderOf(std::string_view localeName, std::string_view dateFormat) {
    // The C and POSIX locales, and names starting with "C.", are day first.
    if (localeName == "C" || localeName == "POSIX" || localeName.starts_with("C.")) return DateOrder::DayFirst;
    for (std::size_t i = 0; i < dateFormat.size(); ++i) {
        if (dateFormat[i] != '%') continue;
        std::size_t j = i + 1;
        // Flags, a width and the E or O modifier come before the conversion.
        while (j < dateFormat.size() &&
               std::string_view("_-0^#123456789EO").find(dateFormat[j]) != std::string_view::npos)
            ++j;
        // A '%' at the end of the format, with no conversion after it, ends the scan.
        if (j == dateFormat.size()) break;
        char c = dateFormat[j];
        // The first day or month conversion decides. "%m/%d/%y" and "%Y-%m-%d" are month first,
        // and "%D" counts as month first.
        if (c == 'd' || c == 'e') return DateOrder::DayFirst;
        if (c == 'm' || c == 'b' || c == 'B' || c == 'h' || c == 'D') return DateOrder::MonthFirst;
        // Skipping the conversion character means "%%d" is read as a literal '%' followed by 'd',
        // not as a day.
        i = j;
    }
    return DateOrder::DayFirst;
}

std::optional<std::chrono::year_month_day> readLogDate(std::string_view text, DateOrder order) {
    text = trimBlanks(text);
    std::size_t first = text.find('/');
    if (first == std::string_view::npos) return std::nullopt;
    std::size_t second = text.find('/', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    int a = readNumberPart(text.substr(0, first), 1, 2);
    int b = readNumberPart(text.substr(first + 1, second - first - 1), 1, 2);
    std::string_view yearText = text.substr(second + 1);
    // A year of 3 digits, or of more than 4, is rejected, and a two-digit year yy becomes 2000 +
    // yy.
    int year = yearText.size() == 2 || yearText.size() == 4 ? readNumberPart(yearText, 2, 4) : -1;
    if (a < 0 || b < 0 || year < 0) return std::nullopt;
    if (yearText.size() == 2) year += 2000;
    auto [day, month] = order == DateOrder::DayFirst ? std::pair(a, b) : std::pair(b, a);
    std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                     std::chrono::day{unsigned(day)}};
    // Impossible days such as 31/2 are rejected here.
    if (!date.ok()) return std::nullopt;
    return date;
}

bool DateRange::holds(const std::optional<std::chrono::year_month_day>& date) const {
    // A fully open range accepts records without a date too.
    if (open()) return true;
    if (!date) return false;
    // Both ends are inclusive, and a missing end does not limit.
    return (!from || *from <= *date) && (!to || *date <= *to);
}

std::string StatsFigures::strikeRate() const {
    return percentText(winningBets, bets);
}

std::string StatsFigures::returnOnStake() const {
    return percentText(profit().units(), staked.units());
}

std::string moneyText(Money amount) {
    std::int64_t units = amount.units();
    // The magnitude is taken in unsigned arithmetic, so negating the most negative value does not
    // overflow.
    std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    // Units are rounded to hundredths, half up on the magnitude, so halves round away from zero:
    // 125050 units become 1251, shown as "12.51". -49 units round to 0 and show as "0.00" with no
    // sign.
    std::uint64_t cents = (magnitude + 50) / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu.%02llu", units < 0 && cents != 0 ? "-" : "",
                  static_cast<unsigned long long>(cents / 100), static_cast<unsigned long long>(cents % 100));
    return text;
}

LogStats logStats(std::string_view fileBytes, DateOrder order, const DateRange& range) {
    StatsBuilder builder(order, range);
    LogRecordReader records(fileBytes);
    // The reader gives a view of each stored record in turn, without first building a LogRecord.
    for (std::size_t k = 0; k < records.count(); ++k) builder.add(records[k]);
    return builder.finish();
}

LogStats logStats(const std::vector<LogRecord>& records, DateOrder order, const DateRange& range) {
    StatsBuilder builder(order, range);
    for (const LogRecord& r : records) builder.add(LogRecordView(r));
    return builder.finish();
}

}  // namespace pennant
