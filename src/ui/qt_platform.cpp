#include "ui/qt_platform.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>
#include <algorithm>

#include "ui/help_window.h"
#include "ui/qt_printer.h"

namespace pennant {
namespace {

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

QString linesOf(const std::string& text) {
    return qt(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
        case Icon::Exclamation:
            return QMessageBox::Warning;
        case Icon::Stop:
            return QMessageBox::Critical;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A box without a title of its own carries the program's name, as the
// desktop does for any untitled message.
QString titleOf(const std::string& title) {
    return title.empty() ? QStringLiteral("Pennant95") : qt(title);
}

// A message's text is shown as written: a file name or a line read from a
// file may hold markup, which must not turn into headings or links.
void showAsPlainText(QDialog& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
}

// A short text makes a box narrower than the desktop's title bar needs for
// the title, which then shows cut ("P..."). An invisible strut across the
// message box's layout keeps it at least that wide; a wider text still
// widens it, and a long one still wraps.
void makeRoomForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QMargins margins = grid->contentsMargins();
    int width = titleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The input box is as wide as its prompt, which never wraps: the prompt's
// label takes the room the title needs.
void makeRoomForTitle(QInputDialog& box) {
    auto* prompt = box.findChild<QLabel*>();
    if (!prompt) return;
    const QStyle* style = box.style();
    int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &box) +
                  style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &box);
    int width = titleBarWidth(box.windowTitle()) - margins;
    prompt->setMinimumWidth(std::max(width, prompt->minimumSizeHint().width()));
}

}  // namespace

int titleBarWidth(const QString& title) {
    // Title bars draw their text bold in the title font on most desktops;
    // the icon and up to three buttons take a square of the bar's height
    // each, about two lines of that font.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    QFontMetrics metrics(font);
    constexpr int kSquares = 4;
    return metrics.horizontalAdvance(title) + kSquares * 2 * metrics.height();
}

QString defaultHelpFile() {
    return QStringLiteral(PENNANT_HELP_FILE);
}

QString fileDialogFilter(const std::string& caption, const std::string& pattern) {
    QString patterns = qt(pattern).simplified();
    if (patterns == QStringLiteral("*.*")) patterns = QStringLiteral("*");
    // QFileDialog takes the patterns from the last parentheses; with the
    // details hidden it shows the rest, which is the caption unchanged.
    return qt(caption) + QStringLiteral(" (") + patterns + QLatin1Char(')');
}

QtPlatform::QtPlatform(std::filesystem::path programDir, QString helpFile)
    : programDir_(std::move(programDir)), helpFile_(std::move(helpFile)) {}

QtPlatform::~QtPlatform() {
    delete help_.data();
}

Answer QtPlatform::messageBox(const MessageRequest& request) {
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton byDefault = QMessageBox::Ok, escape = QMessageBox::Ok;
    if (request.buttons == Buttons::OkCancel) {
        buttons = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
    } else if (request.buttons == Buttons::YesNo) {
        buttons = QMessageBox::Yes | QMessageBox::No;
        byDefault = escape = QMessageBox::No;
    }
    QMessageBox box(qtIcon(request.icon), titleOf(request.title), linesOf(request.text), buttons, window_);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setDefaultButton(byDefault);
    box.setEscapeButton(escape);
    showAsPlainText(box);
    makeRoomForTitle(box);
    switch (box.exec()) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
    }
}

std::optional<std::string> QtPlatform::inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
    QInputDialog box(window_);
    box.setObjectName(QStringLiteral("inputBox"));
    box.setWindowTitle(titleOf(title));
    box.setLabelText(linesOf(prompt));
    box.setTextValue(qt(defaultText));
    showAsPlainText(box);
    makeRoomForTitle(box);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue().toStdString();
}

bool QtPlatform::showFileDialog(CommonDialog& dialog, FileDialogKind kind) {
    QFileDialog box(window_);
    box.setObjectName(QStringLiteral("fileDialog"));
    box.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails |
                   (kind == FileDialogKind::SaveAs ? QFileDialog::DontConfirmOverwrite : QFileDialog::Options()));
    box.setAcceptMode(kind == FileDialogKind::SaveAs ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open may name a file that is not there yet: the program decides.
    box.setFileMode(QFileDialog::AnyFile);
    box.setWindowTitle(kind == FileDialogKind::SaveAs ? QStringLiteral("Save As") : QStringLiteral("Open"));

    QStringList filters;
    for (std::size_t i = 0; i < dialog.filterNames.size(); ++i)
        filters << fileDialogFilter(dialog.filterNames[i],
                                    i < dialog.filterPatterns.size() ? dialog.filterPatterns[i] : "*");
    if (!filters.isEmpty()) {
        box.setNameFilters(filters);
        int index = dialog.FilterIndex - 1;
        if (index >= 0 && index < filters.size()) box.selectNameFilter(filters[index]);
    }

    std::filesystem::path last(dialog.FileName);
    box.setDirectory(QFile::decodeName(
        (last.has_parent_path() ? (last.is_absolute() ? last.parent_path() : programDir_ / last.parent_path())
                                : programDir_)
            .c_str()));
    if (!dialog.FileName.empty()) box.selectFile(QFile::decodeName(last.filename().c_str()));

    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.FileName = QFile::encodeName(box.selectedFiles().first()).toStdString();
    int chosen = filters.indexOf(box.selectedNameFilter());
    if (chosen >= 0) dialog.FilterIndex = chosen + 1;
    return true;
}

std::string QtPlatform::shortDate() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

bool QtPlatform::showHelp() {
    if (!help_) help_ = new HelpWindow();
    if (!help_->showContents(helpFile_)) return false;
    help_->show();
    help_->raise();
    help_->activateWindow();
    return true;
}

void QtPlatform::closeHelp() {
    if (help_) help_->close();
}

bool QtPlatform::print(const PrintDocument& document) {
    return printDocument(document, window_);
}

}  // namespace pennant
