// Start-up of the modules' own constants.
//
// Each module that captures something from the system at start-up does it in
// a function marked AFX_STARTUP(step), where step is a number that the
// module defines in its own header (above 100: lower ones are the runtime's).
// GCC runs such functions, and objects marked AFX_STARTUP_OBJECT(step),
// lowest step first, after the runtime's own start-up and before any
// unmarked global, whatever the link order; the framework itself has no
// global that needs running code. Each step notes itself, so that the order
// can be checked.
#ifndef TENSILO_PLATFORM_STARTUP_H
#define TENSILO_PLATFORM_STARTUP_H

#define AFX_STARTUP(step) __attribute__((constructor(step)))
#define AFX_STARTUP_OBJECT(step) __attribute__((init_priority(step)))

enum { AFX_MAX_STARTUP_NOTES = 16 };

struct AfxStartupNotes {
    int nCount;
    int steps[AFX_MAX_STARTUP_NOTES];
};

// Zero-initialised before any code runs, so usable from the first step on.
inline AfxStartupNotes& AfxGetStartupNotes()
{
    static AfxStartupNotes notes;
    return notes;
}

inline void AfxNoteStartup(int step)
{
    AfxStartupNotes& notes = AfxGetStartupNotes();
    if (notes.nCount < AFX_MAX_STARTUP_NOTES)
        notes.steps[notes.nCount++] = step;
}

#endif
