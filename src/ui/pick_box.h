// An editable drop-down box that tells a pick from the list apart from
// typing. QComboBox reports both as "activated", and also when typed text
// that matches an item loses focus; the main window tells a pick, Enter and
// leaving the box apart.
#pragma once

#include <QComboBox>

namespace pennant {

class PickBox : public QComboBox {
    Q_OBJECT
public:
    explicit PickBox(QWidget* parent = nullptr);

    // Sets the text without a signal and without moving the cursor when the
    // text is already there.
    void showText(const QString& text);

    // Enter in this box is the box's own (enterPressed), even where a
    // window shortcut would take it.
    void setOwnsEnter(bool owns) { ownsEnter_ = owns; }

signals:
    // An item was chosen from the list (or stepped to with the arrow keys).
    void picked(const QString& text);
    // The user changed the text by typing, pasting or deleting.
    void typed(const QString& text);
    // Enter was pressed in the box while its list was closed.
    void enterPressed();
    // The focus went to another control (not to the box's own list).
    void left();

protected:
    void hidePopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onActivated(int index);
    void armPick();

    bool pickArmed_ = false;
    bool ownsEnter_ = false;
};

}  // namespace pennant
