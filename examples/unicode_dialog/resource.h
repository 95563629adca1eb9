/* Dialog and control IDs; 1003 and 1004 share one range rule. */
#define IDD_NOTES       100
#define IDC_TITLE_LABEL 1001
#define IDC_TITLE       1002
#define IDC_NOTES       1003
#define IDC_BODY        1004
