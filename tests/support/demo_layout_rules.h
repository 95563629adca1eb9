// The demo main dialog's two rule sets, for dialogs built from its template.
#ifndef TENSILO_TESTS_SUPPORT_DEMO_LAYOUT_RULES_H
#define TENSILO_TESTS_SUPPORT_DEMO_LAYOUT_RULES_H

#include "dialog/rate_layout_dlg.h"

// The hand-written table: list view grows, group boxes move right and grow
// down, button rows spread across the etched frame, OK and Cancel follow the
// bottom-right corner.
void ApplyDemoRuleTable(CRateLayoutDlg& dlg);

// One proportional rule: every control scales with the client area.
void ApplyProportionalRule(CRateLayoutDlg& dlg);

#endif
