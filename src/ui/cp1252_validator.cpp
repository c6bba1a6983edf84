/*
 * Refuses any edit whose text cannot be held in Windows-1252.
 */
#include "ui/cp1252_validator.h"

#include "base/text.h"

namespace pennant {

QValidator::State Cp1252Validator::validate(QString& input, int&) const {
    return fitsCp1252(input.toStdString()) ? Acceptable : Invalid;
}

}  // namespace pennant
