// The preview's rules file: one rule a line, "#" starts a comment.
//
//   ID RULE                        one control (SetControlRule)
//   * RULE                         every control
//   FIRST..LAST RULE               a z-order range (SetRangeRule)
//   even FIRST..LAST SPAN GAP [across|down] [RULE]
//                                  DistributeRange, across by default; RULE
//                                  gives the other axis (default "0.0": still)
//   min template | min WIDTHxHEIGHT
//                                  the program's minimum window size, as it
//                                  gives it to SetMinTrackSize
//
// An id is a number or a name from the script's headers. What follows the
// ids is the line language of engine/layout_line.h. Lines end in LF, CR LF
// or CR alone.
#ifndef TENSILO_PREVIEW_RULES_FILE_H
#define TENSILO_PREVIEW_RULES_FILE_H

#include <string>
#include <vector>

#include "engine/layout_line.h"
#include "engine/rate_layout.h"
#include "preview/name_table.h"

enum RuleKind {
    RULE_CONTROL,       // nFirst; 0 for "*"
    RULE_RANGE,
    RULE_EVEN
};

struct RuleLine {
    int nLine;
    RuleKind kind;
    long nFirst;
    long nLast;
    bool bRates;        // rates, else text
    RateSet rates;
    std::string text;
    double span;
    double gap;
    bool bHorizontal;
};

struct MinimumSize {
    bool bSet;
    bool bTemplate;     // SetMinTrackSizeToTemplate
    int cx;             // window size in pixels, frame included
    int cy;
};

struct RulesFile {
    std::vector<RuleLine> lines;
    MinimumSize minimum;
};

// False with "line N: why" in error for the first line it cannot read.
bool ParseRulesFile(const std::string& text, const NameTable& names, RulesFile& rules,
                    std::string& error);

// The text's lines, at LF, CR LF or a lone CR.
std::vector<std::string> SplitLines(const std::string& text);

#endif
