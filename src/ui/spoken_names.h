// Names for screen readers where Qt's own accessible interfaces would not
// speak them: a label that shows a value (an amount, a count, a status) is
// named for what it shows ("Payout") and gives its text as its value, where
// a plain label would speak the name alone; an editable drop-down box is
// named by its name, where Qt on Linux speaks its text as its name.
#pragma once

#include <QString>

class QComboBox;
class QLabel;

namespace pennant {

void nameValueField(QLabel* label, const QString& name);
void nameDropDown(QComboBox* box, const QString& name);

}  // namespace pennant
