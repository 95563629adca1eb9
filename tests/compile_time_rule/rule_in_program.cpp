// A program's use of TENSILO_RULE; the test compiles it with RULE_TEXT set
// to a good or a bad text and checks what the compiler says.
#include "engine/compile_time_rule.h"

void GiveRule(const RateSet&);

void GiveRules()
{
    GiveRule(TENSILO_RULE(RULE_TEXT));
}
