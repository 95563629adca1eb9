/*
 * One template body issues the whole rule table, and the two overloads instantiate it for the
 * dialog frame and for the bare engine, so both receive identical calls in the same order.
 */
#include "demo/layout_rules.h"

#include "demo/resource.h"

namespace {

// The frame and the bare engine take the same rule calls.
template <class Target>
void ApplyDemoRuleTableTo(Target& dlg)
{
    dlg.SetControlRule(IDC_RATE, "0.0");
    dlg.SetControlRule(IDC_BKCOLOR, "X");
    dlg.SetControlRule(IDC_ETCHED_LINE, "SX");
    dlg.SetControlRule(IDC_DEMO_LIST, "SXY");
    dlg.SetControlRule(IDC_GROUP_CHECKS, "X+SY");
    // A range is named by its first and last id: 1001 to 1003 takes in the three check boxes.
    dlg.DistributeRange(IDC_CHECK1, IDC_CHECK3, 0.0, 1.0, 0, "X");
    dlg.SetControlRule(IDC_GROUP_RADIOS, "X+SY");
    dlg.DistributeRange(IDC_RADIO1, IDC_RADIO3, 0.0, 0.0, 0, "X");
    dlg.SetControlRule(IDC_ETCHED_FRAME, "SX+Y");
    dlg.DistributeRange(IDC_BUTTON1, IDC_BUTTON3, 0.0, 1.0, 1, "Y");
    dlg.DistributeRange(IDC_BUTTON4, IDC_BUTTON6, 0.333, 0.0, 1, "Y");
    dlg.SetRangeRule(IDOK, IDCANCEL, "XY");
}

}  // namespace

void ApplyDemoRuleTable(CRateLayoutDlg& dlg)
{
    ApplyDemoRuleTableTo(dlg);
}

void ApplyDemoRuleTable(CRateLayout& layout)
{
    ApplyDemoRuleTableTo(layout);
}

void ApplyProportionalRule(CRateLayoutDlg& dlg)
{
    // Id 0 with a null rule addresses every control.
    dlg.SetControlRule(0, NULL);
}
