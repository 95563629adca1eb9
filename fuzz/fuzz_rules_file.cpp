// Any text as the preview's rules file and as a name list: reading ends, in
// time linear in the text, and what it reads holds together; an integer
// literal reads as C reads it.
#include <string>

#include "fuzz_input.h"
#include "preview/name_table.h"
#include "preview/rules_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    NameTable names;
    ReadDefines(text, names);
    names.Add("IDC_A", 1001, false);
    names.Add("IDC_B", 1002, false);
    RulesFile rules;
    std::string error;
    if (ParseRulesFile(text, names, rules, error)) {
        int nLine = 0;
        for (const RuleLine& rule : rules.lines) {
            FUZZ_CHECK(rule.nLine > nLine);
            nLine = rule.nLine;
            FUZZ_CHECK(rule.bRates || !rule.text.empty());
        }
        if (rules.minimum.bSet && !rules.minimum.bTemplate)
            FUZZ_CHECK(rules.minimum.cx > 0 && rules.minimum.cy > 0);
    } else {
        FUZZ_CHECK(error.compare(0, 5, "line ") == 0);
    }
    long value = 0;
    if (ParseIntegerLiteral(text, value))
        FUZZ_CHECK(value >= -0x7FFFFFFFL && value <= 0x7FFFFFFFL);
    return 0;
}
