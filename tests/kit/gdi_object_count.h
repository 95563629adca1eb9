// How many GDI objects this process holds. wine's GetGuiResources always
// says 0, so the process's GDI handle table is counted instead: a leak check
// compares two counts taken around the code under test.
#ifndef TENSILO_TESTS_KIT_GDI_OBJECT_COUNT_H
#define TENSILO_TESTS_KIT_GDI_OBJECT_COUNT_H

// Live GDI objects of this process; -1 when the table can't be found.
int CountGdiObjects();

#endif
