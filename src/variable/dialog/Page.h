#pragma once

#include "support/DLLWString.h"
#include "support/DLLWStringVector.h"
#include "support/RefCounted.h"

namespace orv {
namespace variable {
namespace dialog {

class PropertySet;

// A page of the host's variable-properties dialog, as the host drives it. The
// operation order is part of the binary boundary.
class Page : public tesk::RefCountedInterface<Page> {
public:
    virtual const tesk::DLLWString &title() = 0;
    virtual const tesk::DLLWStringVector &ids() = 0;
    virtual const tesk::DLLWStringVector &secondaryIds() = 0;
    virtual void load(PropertySet *propertySet) = 0;
    // include false drops the page's category instead of writing the page.
    virtual void store(PropertySet *propertySet, bool include) = 0;
    virtual bool queryA() = 0;
    // True when the host showed the page's help.
    virtual bool help() = 0;
    virtual bool queryB() = 0;

protected:
    ~Page() = default;
};

// The id GetInterface answers with a page.
constexpr tesk::WChar pageInterfaceId[] = ORV_WIDE("orv.variable.dialog.Page");

} // namespace dialog
} // namespace variable
} // namespace orv
