#pragma once

#include "support/DLLWStringVector.h"
#include "variable/dialog/VariableProperty.h"

namespace orv {
namespace variable {

// An enumerated property: its choice texts, in the order to offer them.
class VariablePropertyEnum : public VariableProperty {
public:
    virtual const tesk::DLLWStringVector &choices() const = 0;
};

} // namespace variable
} // namespace orv
