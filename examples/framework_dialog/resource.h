/* Dialog and control IDs; 1004 to 1006 are distributed as one range. */
#define IDD_SEARCH      100
#define IDC_QUERY       1001
#define IDC_FIND        1002
#define IDC_RESULTS     1003
#define IDC_MATCH_CASE  1004
#define IDC_WHOLE_WORDS 1005
#define IDC_WRAP_AROUND 1006
