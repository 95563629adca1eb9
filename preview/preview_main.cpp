// The layout preview: makes a dialog from a compiled resource file, gives it
// a rules file's rules through the real engine, renders it at several sizes
// and reports what a developer wants to know before shipping.
//
//   tensilo_preview RES NAMES DIALOG RULES OUTDIR [SIZES [SCRIPT [RULESNAME]]]
//
// NAMES is the preprocessor's -dD output of the script. RULES "-" takes the
// rules from the dialog's TENSILO_LAYOUT resource, else its
// AFX_DIALOG_LAYOUT, as the program that links the script would. Exit code 0: nothing
// to report; 1: findings, one line each on standard output; 2: the input
// cannot be used (one line on standard error, and no picture).
#include <windows.h>
#include <commctrl.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialog/dialog_template.h"
#include "dialog/layout_resource_rules.h"
#include "engine/layout_resource.h"
#include "engine/rate_layout.h"
#include "preview/layout_checks.h"
#include "preview/name_table.h"
#include "preview/preview_dialog.h"
#include "preview/res_file.h"
#include "preview/resource_module.h"
#include "preview/rules_file.h"
#include "preview/size_list.h"

namespace {

// Where the rules come from.
enum RulesSource {
    RULES_FROM_FILE,
    RULES_FROM_TENSILO_LAYOUT,
    RULES_FROM_DIALOG_EDITOR
};

struct Input {
    std::vector<uint8_t> res;
    std::vector<ResourceRecord> records;
    NameTable names;
    const ResourceRecord* pDialog;
    RulesSource source;
    const ResourceRecord* pLayout;      // the layout resource, when it is the source
    std::vector<LayoutFault> faults;    // of a TENSILO_LAYOUT
    RulesFile rules;
    std::vector<SizeEntry> sizes;
    std::string outDir;
    std::string script;     // the paths as the user gave them, for messages
    std::string rulesName;
};

class UnusableInput {
public:
    explicit UnusableInput(const std::string& why) : m_why(why) {}
    const std::string& Why() const { return m_why; }

private:
    std::string m_why;
};

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string ReadOrFail(const std::string& path, const char* pszWhat)
{
    std::string text;
    if (!ReadFile(path, text))
        throw UnusableInput(std::string("cannot read the ") + pszWhat + " " + path);
    return text;
}

ResourceId DialogId(const std::string& token, const NameTable& names)
{
    long value;
    if (names.Resolve(token, value)) {
        if (value < 1 || value > 0xFFFF)
            throw UnusableInput("dialog id " + token + " is not a resource id (1 to 65535)");
        return ResourceId::Number(static_cast<uint16_t>(value));
    }
    return ResourceId::Name(token);
}

// A TENSILO_LAYOUT record as the line of a rules file it stands for.
RuleLine RuleLineOf(const LayoutRecord& record)
{
    RuleLine rule = RuleLine();
    rule.nLine = record.nRecord;
    rule.nFirst = record.nFirstID;
    rule.nLast = record.nLastID;
    rule.kind = record.line.kind == LINE_EVEN ? RULE_EVEN
        : record.nFirstID == record.nLastID ? RULE_CONTROL : RULE_RANGE;
    rule.bRates = record.line.rule.bRates;
    rule.rates = record.line.rule.rates;
    rule.text = record.line.rule.text;
    rule.span = record.line.span;
    rule.gap = record.line.gap;
    rule.bHorizontal = record.line.bHorizontal;
    return rule;
}

void ReadLayoutResource(Input& input, const ResourceId& dialogId, const std::string& dialogName)
{
    input.pLayout = FindResourceRecord(input.records, ResourceId::Name(TENSILO_LAYOUT_TYPE), dialogId);
    if (input.pLayout) {
        input.source = RULES_FROM_TENSILO_LAYOUT;
        TensiloLayout layout;
        ReadTensiloLayout(input.res.data() + input.pLayout->nDataOffset, input.pLayout->nDataSize,
                          layout);
        for (const LayoutRecord& record : layout.records) {
            if (record.line.kind != LINE_MINIMUM) {
                input.rules.lines.push_back(RuleLineOf(record));
                continue;
            }
            input.rules.minimum.bSet = true;
            input.rules.minimum.bTemplate = record.line.bMinTemplate;
            input.rules.minimum.cx = record.line.cx;
            input.rules.minimum.cy = record.line.cy;
        }
        input.faults = layout.faults;
        return;
    }
    input.pLayout = FindResourceRecord(input.records, ResourceId::Name(DIALOG_LAYOUT_TYPE), dialogId);
    if (!input.pLayout)
        throw UnusableInput("no --rules, and dialog " + dialogName + " in " + input.script
                            + " has no " TENSILO_LAYOUT_TYPE " or " DIALOG_LAYOUT_TYPE " resource");
    input.source = RULES_FROM_DIALOG_EDITOR;
    // The dialog editor's dialogs are laid out from their template's size
    // up: they are not made smaller than it.
    input.rules.minimum.bSet = true;
    input.rules.minimum.bTemplate = true;
}

Input ReadInput(int argc, char** argv)
{
    if (argc < 6)
        throw UnusableInput("usage: tensilo_preview RES NAMES DIALOG RULES OUTDIR [SIZES [SCRIPT [RULESNAME]]]");
    Input input;
    input.source = RULES_FROM_FILE;
    input.pLayout = NULL;
    input.outDir = argv[5];
    input.script = argc > 7 ? argv[7] : argv[1];
    input.rulesName = argc > 8 ? argv[8] : argv[4];
    const std::string res = ReadOrFail(argv[1], "resource file");
    input.res.assign(res.begin(), res.end());
    if (!ReadResourceRecords(input.res.data(), input.res.size(), input.records))
        throw UnusableInput(std::string(argv[1]) + " is not a compiled resource file");
    ReadDefines(ReadOrFail(argv[2], "name list"), input.names);

    const ResourceId dialogId = DialogId(argv[3], input.names);
    input.pDialog = FindResourceRecord(input.records, ResourceId::Number(RES_TYPE_DIALOG), dialogId);
    if (!input.pDialog)
        throw UnusableInput(std::string("no dialog ") + argv[3] + " in " + input.script);
    // The dialog manager reads the template unchecked: a cut one would be
    // read past its end.
    DialogTemplateInfo info;
    if (!ParseDialogTemplate(input.res.data() + input.pDialog->nDataOffset, input.pDialog->nDataSize,
                             &info))
        throw UnusableInput(std::string("dialog ") + argv[3] + " in " + input.script
                            + " is not a whole dialog template");

    std::string error;
    if (std::string(argv[4]) == "-")
        ReadLayoutResource(input, dialogId, argv[3]);
    else if (!ParseRulesFile(ReadOrFail(argv[4], "rules file"), input.names, input.rules, error))
        throw UnusableInput(input.rulesName + ", " + error);
    if (!ParseSizeList(argc > 6 ? argv[6] : "", input.sizes, error))
        throw UnusableInput("--sizes: " + error);
    return input;
}

// ---- findings ------------------------------------------------------------

class Report {
public:
    Report(const NameTable& names, const std::string& unit) : m_names(names), m_unit(unit) {}

    // "line 3", or "TENSILO_LAYOUT record 3" for a resource's rules.
    std::string Where(int n) const { return m_unit + " " + std::to_string(n); }

    void Add(const std::string& line) { m_lines.push_back(line); }
    std::string Control(HWND hCtrl) const { return m_names.Describe(GetDlgCtrlID(hCtrl)); }
    std::string Id(long nID) const { return m_names.Describe(nID); }
    bool Empty() const { return m_lines.empty(); }
    void Print() const
    {
        for (const std::string& line : m_lines)
            printf("%s\n", line.c_str());
    }

    static void OnRuleWarning(void* pContext, int nControlID, const char* pszRule,
                              const char* pszKeyword)
    {
        Report* pThis = static_cast<Report*>(pContext);
        pThis->Add(pThis->Where(pThis->m_nLine) + ": unknown keyword '" + pszKeyword
                   + "' in rule '" + pszRule + "' for " + pThis->Id(nControlID));
    }
    void SetLine(int nLine) { m_nLine = nLine; }

    // The dialog editor's resource: what it says is refused or cut.
    static void OnLayoutWarning(void* pContext, int, const char* pszRule, const char* pszWhat)
    {
        static_cast<Report*>(pContext)->Add(std::string(pszRule) + ": " + pszWhat);
    }

private:
    const NameTable& m_names;
    std::string m_unit;
    std::vector<std::string> m_lines;
    int m_nLine = 0;
};

void CheckNamesControl(HWND hDlg, long nID, int nLine, Report& report)
{
    if (nID != 0 && !GetDlgItem(hDlg, static_cast<int>(nID)))
        report.Add(report.Where(nLine) + ": " + report.Id(nID) + " names no control");
}

void ApplyRule(CRateLayout& layout, HWND hDlg, const RuleLine& rule, Report& report)
{
    report.SetLine(rule.nLine);
    const int nFirst = static_cast<int>(rule.nFirst);
    const int nLast = static_cast<int>(rule.nLast);
    CheckNamesControl(hDlg, rule.nFirst, rule.nLine, report);
    if (rule.kind != RULE_CONTROL)
        CheckNamesControl(hDlg, rule.nLast, rule.nLine, report);
    switch (rule.kind) {
    case RULE_CONTROL:
        if (rule.bRates)
            layout.SetControlRule(nFirst, rule.rates);
        else
            layout.SetControlRule(nFirst, rule.text.c_str());
        break;
    case RULE_RANGE:
        if (rule.bRates)
            layout.SetRangeRule(nFirst, nLast, rule.rates);
        else
            layout.SetRangeRule(nFirst, nLast, rule.text.c_str());
        break;
    case RULE_EVEN:
        layout.DistributeRange(nFirst, nLast, rule.span, rule.gap, rule.bHorizontal ? 1 : 0,
                               rule.text.c_str());
        break;
    }
}

// The controls as the template placed them, with the rates they follow (no
// rule: they stay still).
struct ControlAtTemplate {
    HWND hCtrl;
    RECT rc;
    RateSet rates;
};

std::vector<ControlAtTemplate> ControlsAtTemplate(const CRateLayout& layout, HWND hDlg)
{
    std::vector<ControlAtTemplate> controls;
    for (HWND hChild = GetWindow(hDlg, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (hChild == layout.GetSizeGrip())
            continue;
        ControlAtTemplate control = { hChild, RECT(), RateSet{ 0, 0, 0, 0 } };
        CRateLayout::GetChildRect(hDlg, hChild, &control.rc);
        if (const ControlAnchor* pAnchor = layout.FindAnchor(hChild)) {
            control.rc = pAnchor->rcInitial;
            control.rates = pAnchor->rates;
        }
        controls.push_back(control);
    }
    return controls;
}

// The smallest client extent along one axis, with a line for the control
// that limits it when that is above the floor.
AxisLimit MinimumExtent(const std::vector<ControlAtTemplate>& controls, bool bHorizontal,
                        int initial, int floor, Report& report)
{
    std::vector<AxisEdges> edges;
    for (const ControlAtTemplate& c : controls) {
        edges.push_back(bHorizontal
            ? AxisEdges{ static_cast<int>(c.rc.left), static_cast<int>(c.rc.right), c.rates.rateLeft, c.rates.rateRight }
            : AxisEdges{ static_cast<int>(c.rc.top), static_cast<int>(c.rc.bottom), c.rates.rateTop, c.rates.rateBottom });
    }
    const AxisLimit limit = SmallestSafeExtent(edges, initial, floor);
    if (limit.nControl >= 0) {
        report.Add(report.Control(controls[limit.nControl].hCtrl) + " "
                   + DescribeFault(limit.fault, bHorizontal) + " below a client "
                   + (bHorizontal ? "width" : "height") + " of " + std::to_string(limit.nExtent)
                   + " px");
    }
    return limit;
}

// The smallest window size the rules allow, no smaller than the minimum the
// rules file gives; a line with it for SetMinTrackSize when a control limits it.
SIZE MinimumWindowSize(const PreviewDialog& dialog, const std::vector<ControlAtTemplate>& controls,
                       const MinimumSize& given, Report& report)
{
    const SIZE window = dialog.WindowSize();
    const SIZE client = dialog.ClientSize();
    const SIZE frame = { window.cx - client.cx, window.cy - client.cy };
    SIZE floor = { 0, 0 };
    if (given.bTemplate)
        floor = client;
    else if (given.bSet)
        floor = SIZE{ given.cx - frame.cx, given.cy - frame.cy };
    const AxisLimit width = MinimumExtent(controls, true, client.cx, floor.cx, report);
    const AxisLimit height = MinimumExtent(controls, false, client.cy, floor.cy, report);
    const SIZE minimum = { width.nExtent + frame.cx, height.nExtent + frame.cy };
    if (width.nControl >= 0 || height.nControl >= 0)
        report.Add("minimum size: SetMinTrackSize(" + std::to_string(minimum.cx) + ", "
                   + std::to_string(minimum.cy) + ") keeps every control whole and inside");
    return minimum;
}

std::string FileLabel(const std::string& label)
{
    std::string name;
    for (char c : label)
        name += c == '%' ? std::string("pct") : std::string(1, c);
    return name;
}

std::vector<RECT> CurrentRects(HWND hDlg, const std::vector<ControlAtTemplate>& controls)
{
    std::vector<RECT> rects;
    for (const ControlAtTemplate& c : controls) {
        RECT rc;
        CRateLayout::GetChildRect(hDlg, c.hCtrl, &rc);
        rects.push_back(rc);
    }
    return rects;
}

// The virtual desktop that the script gives the preview: wine paints only
// what lies on it, and a larger picture would only be cut off.
const SIZE kLargestPicture = { 4096, 3072 };

// Every size the pictures will have, refused as a whole before the first one
// is taken when one of them is larger than the desktop.
std::vector<SIZE> PictureSizes(const Input& input, SIZE templateSize, SIZE minimum)
{
    std::vector<SIZE> sizes;
    for (const SizeEntry& entry : input.sizes) {
        const SIZE size = ResolveSize(entry, templateSize, minimum);
        if (size.cx > kLargestPicture.cx || size.cy > kLargestPicture.cy)
            throw UnusableInput("--sizes: " + entry.label + " is " + std::to_string(size.cx) + "x"
                                + std::to_string(size.cy) + ", larger than the "
                                + std::to_string(kLargestPicture.cx) + "x"
                                + std::to_string(kLargestPicture.cy) + " that the preview renders");
        sizes.push_back(size);
    }
    return sizes;
}

// One picture per size, in order, each listed with its label for the
// contact sheet; each pair of controls that overlaps anew is reported once.
void RenderSizes(PreviewDialog& dialog, const std::vector<ControlAtTemplate>& controls,
                 const Input& input, SIZE minimum, Report& report)
{
    const std::vector<SIZE> sizes = PictureSizes(input, dialog.WindowSize(), minimum);
    std::vector<RECT> initial;
    for (const ControlAtTemplate& c : controls)
        initial.push_back(c.rc);
    std::set<std::pair<int, int> > reported;
    std::ofstream sheet((input.outDir + "\\pictures.txt").c_str(), std::ios::binary);
    dialog.Show();
    for (size_t i = 0; i < input.sizes.size(); ++i) {
        const SizeEntry& entry = input.sizes[i];
        dialog.SizeTo(sizes[i].cx, sizes[i].cy);
        const SIZE taken = dialog.WindowSize();
        const std::string takenText = std::to_string(taken.cx) + "x" + std::to_string(taken.cy);
        const std::string name = std::to_string(i + 1) + "-" + FileLabel(entry.label);
        const std::string path = input.outDir + "\\" + name + ".bmp";
        if (!WriteWindowBitmap(dialog.Handle(), path))
            throw UnusableInput("cannot write " + path);
        sheet << name << '\t' << entry.label << ' ' << takenText << '\n';

        for (const std::pair<int, int>& pair : NewOverlaps(initial, CurrentRects(dialog.Handle(), controls))) {
            if (reported.insert(pair).second)
                report.Add(report.Control(controls[pair.first].hCtrl) + " and "
                           + report.Control(controls[pair.second].hCtrl) + " overlap at "
                           + entry.label + " (" + takenText + ")");
        }
    }
}

int Run(const Input& input)
{
    ResourceModule resources;
    char selfPath[MAX_PATH];
    const DWORD n = GetModuleFileNameA(NULL, selfPath, sizeof(selfPath));
    CreateDirectoryA(input.outDir.c_str(), NULL);
    if (n == 0 || n >= sizeof(selfPath)
        || !resources.Load(selfPath, input.outDir + "\\resources.dll", input.res, input.records))
        throw UnusableInput("cannot load the resources of " + input.script);

    INITCOMMONCONTROLSEX classes = { sizeof(classes), 0xFFFF };
    InitCommonControlsEx(&classes);
    PreviewDialog dialog;
    if (!dialog.Create(resources.Handle(), input.res.data() + input.pDialog->nDataOffset))
        throw UnusableInput("the dialog of " + input.script + " could not be created");
    CRateLayout& layout = *dialog.Layout();

    Report report(input.names, input.source == RULES_FROM_TENSILO_LAYOUT
                                   ? std::string(TENSILO_LAYOUT_TYPE) + " record" : "line");
    if (input.source == RULES_FROM_DIALOG_EDITOR) {
        layout.SetRuleWarningHandler(&Report::OnLayoutWarning, &report);
        ApplyDialogLayout(layout, input.res.data() + input.pLayout->nDataOffset,
                          input.pLayout->nDataSize);
    }
    layout.SetRuleWarningHandler(&Report::OnRuleWarning, &report);
    size_t nFault = 0;
    for (const RuleLine& rule : input.rules.lines) {
        for (; nFault < input.faults.size() && input.faults[nFault].nRecord < rule.nLine; ++nFault)
            report.Add(report.Where(input.faults[nFault].nRecord) + ": " + input.faults[nFault].why);
        ApplyRule(layout, dialog.Handle(), rule, report);
    }
    for (; nFault < input.faults.size(); ++nFault)
        report.Add(report.Where(input.faults[nFault].nRecord) + ": " + input.faults[nFault].why);
    const std::vector<ControlAtTemplate> controls = ControlsAtTemplate(layout, dialog.Handle());
    const SIZE minimum = MinimumWindowSize(dialog, controls, input.rules.minimum, report);
    RenderSizes(dialog, controls, input, minimum, report);
    report.Print();
    return report.Empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // Lines end in "\n" alone, as the script that reads them expects.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    try {
        return Run(ReadInput(argc, argv));
    } catch (const UnusableInput& unusable) {
        fprintf(stderr, "tensilo preview: %s\n", unusable.Why().c_str());
        return 2;
    }
}
