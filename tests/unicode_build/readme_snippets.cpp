// The README's snippets in a Unicode build. Compiled, never run.
#include "tests/tab_pages_ids.h"
#include "tests/readme_snippets/tab_pages.h"
