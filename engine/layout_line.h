// The line language of a layout rule, as a layout resource's record and the
// preview's rules file both write it after the controls it is for:
//
//   RULE                               a rate expression, or four numbers:
//                                      the left, right, top and bottom rates
//   even SPAN GAP [across|down] [RULE] the controls spread evenly, across by
//                                      default; RULE gives the other axis
//                                      (default "0.0": still)
//   min template | min WIDTHxHEIGHT    the window's minimum size, in pixels
//                                      with the frame, or the template's
//
// Words are split at every blank (space, tab, line feed, vertical tab, form
// feed, carriage return), and the text after a word begins after the same
// blanks.
#ifndef TENSILO_ENGINE_LAYOUT_LINE_H
#define TENSILO_ENGINE_LAYOUT_LINE_H

#include <string>
#include <vector>

#include "engine/rate_layout.h"

enum LayoutLineKind {
    LINE_RULE,
    LINE_EVEN,
    LINE_MINIMUM
};

struct LayoutRule {
    bool bRates;        // rates, else text
    RateSet rates;
    std::string text;
};

struct LayoutLine {
    LayoutLineKind kind;
    LayoutRule rule;    // LINE_RULE; LINE_EVEN's other axis
    double span;        // LINE_EVEN
    double gap;
    bool bHorizontal;
    bool bMinTemplate;  // LINE_MINIMUM: the template's size, else cx by cy
    int cx;
    int cy;
};

bool IsLineBlank(char c);
std::vector<std::string> LineWords(const std::string& text);
// The text after the first n words, without the blanks around it.
std::string TextAfterWords(const std::string& text, size_t n);

// Each false with why for text that is not its form. A rule's text is not
// read here: the engine reads it, and warns of what it does not know.
bool ParseRuleText(const std::string& text, LayoutRule& rule, std::string& why);
bool ParseEvenText(const std::string& text, LayoutLine& line, std::string& why);   // after "even"
bool ParseMinimumText(const std::string& text, LayoutLine& line, std::string& why);  // after "min"
// A whole line of any of the three forms.
bool ParseLayoutLine(const std::string& text, LayoutLine& line, std::string& why);

// "W" "x" "H" with both parts whole positive numbers of at most six digits.
bool ParseSize(const std::string& text, int& cx, int& cy);
// The whole text is one finite number.
bool ParseNumber(const std::string& text, double& value);

#endif
