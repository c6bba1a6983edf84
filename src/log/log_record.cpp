/*
 * Converts log records between the in-memory form (each field exactly its width in UTF-8
 * characters) and the stored form (223 Windows-1252 bytes), and computes a record's profit.
 * forEachField fixes the field order and widths for both directions. toBytes writes with it
 * through appendField, and LogRecordView::stored slices bytes into views with it, so both agree on
 * offsets. fromBytes pads or cuts the input to 223 bytes and slices it. It then builds a LogRecord
 * whose fields are converted to UTF-8 unless the whole record is ASCII.
 */
#include "log/log_record.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace pennant {
namespace {

// Calls f(field, width) for the 27 fields in their stored order.
template <class Record, class F>
void forEachField(Record& r, F&& f) {
    // The widths sum to kLogRecordLength: 4+10+9+9+6+8 = 46, plus 6×(11+7+6) = 144, plus 12+9+12 =
    // 33, giving 223.
    f(r.RowHeight, LogRecord::kRowHeight);
    f(r.BetDate, LogRecord::kBetDate);
    f(r.BetType, LogRecord::kBetType);
    f(r.BetTerms, LogRecord::kBetTerms);
    f(r.StakePerBet, LogRecord::kStakePerBet);
    f(r.TotalStake, LogRecord::kTotalStake);
    for (auto& s : r.SelName) f(s, LogRecord::kSelName);
    for (auto& s : r.SelResult) f(s, LogRecord::kSelResult);
    for (auto& s : r.SelOdds) f(s, LogRecord::kSelOdds);
    f(r.Payout, LogRecord::kPayout);
    f(r.TaxPaid, LogRecord::kTaxPaid);
    f(r.LogOpeningBalance, LogRecord::kLogOpeningBalance);
}

// Appends the field as exactly `width` Windows-1252 bytes.
void appendField(std::string& out, std::string_view utf8, std::size_t width) {
    // fit first makes the field exactly `width` characters, so an all-ASCII result is already
    // exactly `width` bytes.
    std::string field = LogRecord::fit(utf8, width);
    if (isAsciiBytes(field)) {
        out += field;
        return;
    }
    // Each UTF-8 character becomes one byte, or '?' when it has no single Windows-1252 byte, so
    // the byte count always equals `width`.
    for (std::size_t i = 0; i < field.size();) {
        std::size_t len = utf8SequenceLength(field, i);
        auto byte = utf8ToCp1252(std::string_view(field).substr(i, len));
        out += byte && byte->size() == 1 ? *byte : std::string("?");
        i += len;
    }
}

}  // namespace

bool isAsciiBytes(std::string_view bytes) {
    // Eight bytes at a time and no early exit: the common all-ASCII record
    // is read whole anyway.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    // All bytes are ORed together; any byte with its top bit set leaves a 0x80 bit in the matching
    // lane of `any`.
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        any |= word;
    }
    // Leftover bytes are ORed into the lowest lane, which kHighBits also tests.
    for (; i < bytes.size(); ++i) any |= static_cast<unsigned char>(bytes[i]);
    return (any & kHighBits) == 0;
}

std::string LogRecord::fit(std::string_view value, std::size_t width) {
    // Invalid UTF-8 is read as Windows-1252, so each byte becomes exactly one character before
    // counting.
    std::string text = isValidUtf8(value) ? std::string(value) : cp1252ToUtf8(value);
    std::size_t chars = 0, i = 0;
    // This counts characters, not bytes: "Café Royal" cut to width 6 becomes "Café R", which is 6
    // characters but 7 bytes.
    for (; i < text.size() && chars < width; ++chars) i += utf8SequenceLength(text, i);
    text.resize(i);
    // When the text already has `width` characters, nothing is appended.
    text.append(width - chars, ' ');
    return text;
}

std::string LogRecord::toBytes() const {
    std::string out;
    out.reserve(kLogRecordLength);
    forEachField(*this, [&](const std::string& field, std::size_t width) { appendField(out, field, width); });
    return out;
}

LogRecordView::LogRecordView(const LogRecord& r)
    : RowHeight(r.RowHeight),
      BetDate(r.BetDate),
      BetType(r.BetType),
      BetTerms(r.BetTerms),
      StakePerBet(r.StakePerBet),
      TotalStake(r.TotalStake),
      Payout(r.Payout),
      TaxPaid(r.TaxPaid),
      LogOpeningBalance(r.LogOpeningBalance) {
    for (std::size_t i = 0; i < 6; ++i) {
        SelName[i] = r.SelName[i];
        SelResult[i] = r.SelResult[i];
        SelOdds[i] = r.SelOdds[i];
    }
}

LogRecordView LogRecordView::stored(std::string_view bytes) {
    LogRecordView v;
    // Input shorter than a record gives all fields empty rather than reading past the end.
    if (bytes.size() < kLogRecordLength) return v;
    const char* at = bytes.data();
    // Each field is the next `width` bytes at a running offset, in forEachField's order.
    forEachField(v, [&](std::string_view& field, std::size_t width) {
        field = std::string_view(at, width);
        at += width;
    });
    return v;
}

namespace {

// Field text from stored bytes. Most logs are plain ASCII, which is known
// for the whole record at once.
std::string utf8Field(std::string_view raw, bool ascii) {
    // When `ascii` is true, the per-field scan is skipped because the whole record is already
    // known to be ASCII.
    return ascii || isAsciiBytes(raw) ? std::string(raw) : cp1252ToUtf8(raw);
}

std::array<std::string, 6> utf8Fields(const std::array<std::string_view, 6>& raw, bool ascii) {
    return {utf8Field(raw[0], ascii), utf8Field(raw[1], ascii), utf8Field(raw[2], ascii),
            utf8Field(raw[3], ascii), utf8Field(raw[4], ascii), utf8Field(raw[5], ascii)};
}

}  // namespace

LogRecord::LogRecord(FromStored, const LogRecordView& v, bool ascii)
    : RowHeight(utf8Field(v.RowHeight, ascii)),
      BetDate(utf8Field(v.BetDate, ascii)),
      BetType(utf8Field(v.BetType, ascii)),
      BetTerms(utf8Field(v.BetTerms, ascii)),
      StakePerBet(utf8Field(v.StakePerBet, ascii)),
      TotalStake(utf8Field(v.TotalStake, ascii)),
      SelName(utf8Fields(v.SelName, ascii)),
      SelResult(utf8Fields(v.SelResult, ascii)),
      SelOdds(utf8Fields(v.SelOdds, ascii)),
      Payout(utf8Field(v.Payout, ascii)),
      TaxPaid(utf8Field(v.TaxPaid, ascii)),
      LogOpeningBalance(utf8Field(v.LogOpeningBalance, ascii)) {}

LogRecord LogRecord::fromBytes(std::string_view bytes) {
    if (bytes.size() >= kLogRecordLength) {
        // Bytes past the record length are dropped before slicing.
        bytes = bytes.substr(0, kLogRecordLength);
        return LogRecord(FromStored{}, LogRecordView::stored(bytes), isAsciiBytes(bytes));
    }
    // The fields are copied into the record's own strings, so the views into the local `padded`
    // buffer are not kept.
    std::string padded(bytes);
    padded.resize(kLogRecordLength, ' ');
    return LogRecord(FromStored{}, LogRecordView::stored(padded), isAsciiBytes(padded));
}

double recordProfit(const LogRecord& record) { return recordProfit(LogRecordView(record)); }

double recordProfit(const LogRecordView& record) {
    // Payout "12.50" with TotalStake "5.00" gives 7.5; a field with no leading number counts as
    // its leading value.
    double profit = readLeading(trimBlanks(record.Payout)) - readLeading(trimBlanks(record.TotalStake));
    // Amounts too large for a double give infinity or NaN, which is reported as CalcFailure
    // instead of being returned.
    if (!std::isfinite(profit)) throw CalcFailure("amount out of range in a log record");
    return profit;
}

}  // namespace pennant
