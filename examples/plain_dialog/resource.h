/* Dialog and control IDs by which the code attaches layout rules. */
#define IDD_RENAME      100
#define IDC_NAME_LABEL  1001
#define IDC_NAME        1002
#define IDC_FILES       1003
#define IDC_KEEP_CASE   1004
#define IDC_PREVIEW     1005
