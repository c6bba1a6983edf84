/*
 * Gives screen readers a name and a value for value labels and editable drop-down boxes. speakBy
 * marks a control with a property and sets its accessible name, installing the factory on its
 * first call. When Qt asks for the control's interface, spokenNamesFactory reads the property and
 * builds the matching interface class, or leaves the control to Qt.
 */
#include "ui/spoken_names.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

namespace pennant {
namespace {

// Set on a control before its accessible interface is first asked for, so
// the factory below makes that interface.
constexpr char kSpokenBy[] = "pennantSpokenBy";
// The values start at 1, so a control without the property, which reads as 0, matches no case in
// the factory.
enum class SpokenBy { ValueField = 1, DropDown };

class ValueFieldAccessible : public QAccessibleWidget {
public:
    explicit ValueFieldAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // Only the value comes from the label's text; the name stays the one set by
        // setAccessibleName.
        if (t == QAccessible::Value) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// The drop-down box with its list and its text as children, as Qt has it,
// but with its own name.
class DropDownAccessible : public QAccessibleWidget {
public:
    explicit DropDownAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // Child 0 is always the list; child 1 is the text field, and child gives null for it when the
    // box has no line edit.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->lineEdit()) return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == box()->view()) return 0;
        if (box()->lineEdit() && child->object() == box()->lineEdit()) return 1;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = box()->isEditable();
        s.expandable = true;
        // Expanded follows whether the list is on screen right now, and collapsed is always its
        // opposite.
        s.expanded = box()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    // Both show-menu and press toggle the list, closing it when it is open and opening it
    // otherwise; any other action goes to the base class.
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* spokenNamesFactory(const QString&, QObject* object) {
    if (!object) return nullptr;
    // A control without the property reads as 0, so no case matches and the factory returns null,
    // leaving the control to Qt's own interface.
    switch (static_cast<SpokenBy>(object->property(kSpokenBy).toInt())) {
        case SpokenBy::ValueField:
            if (auto* label = qobject_cast<QLabel*>(object)) return new ValueFieldAccessible(label);
            break;
        case SpokenBy::DropDown:
            if (auto* box = qobject_cast<QComboBox*>(object)) return new DropDownAccessible(box);
            break;
    }
    return nullptr;
}

void speakBy(QWidget* control, SpokenBy how, const QString& name) {
    // A static local is initialised once, so the factory is installed only on the first call,
    // whichever control that is for.
    static const bool installed = [] {
        QAccessible::installFactory(spokenNamesFactory);
        return true;
    }();
    (void)installed;
    control->setProperty(kSpokenBy, static_cast<int>(how));
    control->setAccessibleName(name);
}

}  // namespace

void nameValueField(QLabel* label, const QString& name) {
    speakBy(label, SpokenBy::ValueField, name);
}

void nameDropDown(QComboBox* box, const QString& name) {
    speakBy(box, SpokenBy::DropDown, name);
    // The text inside has the focus while the user types: it says the same.
    if (box->lineEdit()) box->lineEdit()->setAccessibleName(name);
}

}  // namespace pennant
