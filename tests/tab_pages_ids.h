// The ids of tab_pages_test.rc, as a program's resource.h has them.
#ifndef TENSILO_TESTS_TAB_PAGES_IDS_H
#define TENSILO_TESTS_TAB_PAGES_IDS_H

#define IDD_TAB_HOST        340
#define IDD_PAGE_FILES      341
#define IDD_PAGE_OPTIONS    342
#define IDC_TABS            3401
#define IDC_PAGE_LABEL      3402
#define IDC_PAGE_LIST       3403
#define IDC_PAGE_APPLY      3404

#endif
