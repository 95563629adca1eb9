// The demo main dialog's two rule sets, for any dialog built from its
// template (the tests and the benchmark use them too).
#ifndef TENSILO_DEMO_LAYOUT_RULES_H
#define TENSILO_DEMO_LAYOUT_RULES_H

#include "dialog/rate_layout_dlg.h"

// The hand-written table: list view grows, group boxes move right and grow
// down, button rows spread across the etched frame, OK and Cancel follow the
// bottom-right corner.
void ApplyDemoRuleTable(CRateLayoutDlg& dlg);
// The same table on an engine of a plain dialog made from the template.
void ApplyDemoRuleTable(CRateLayout& layout);

// One proportional rule: every control scales with the client area.
void ApplyProportionalRule(CRateLayoutDlg& dlg);

#endif
